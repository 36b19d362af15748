// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Running the program on a machine: the program's ends (ExitProgram, a fatal
// run-time error) unwind to here and become the exit status.
#pragma once

#include "platform/services/machine.hpp"

namespace beluna {

// Runs `entry` on `machine` from a fresh service state and returns the exit
// status: 0 after ExitProgram, 1 after a fatal run-time error (whose report
// goes to standard output and onto the screen, with its cause on standard
// error), or the status a machine ended the run with.
int RunProgram(Machine& machine, void (*entry)());

// The report of a machine without a maths coprocessor.
inline constexpr const char* kNoCoprocessorReport =
    "\nrun-time error R6002\n- floating point not loaded\n";
inline constexpr int kNoCoprocessorStatus = 255;

}  // namespace beluna
