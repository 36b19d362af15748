// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// A --headless run's options from its command line, as the programs and
// the page's replays take them: the replay script read from its file and
// parsed, the start time, the tick limit and the audio file.
#pragma once

#include "hosts/common/command_line/command_line.hpp"
#include "hosts/headless/headless_machine.hpp"

namespace beluna {

// Sets all of `options` but the shot sink, which is the machine's own.
// False, with the reason on standard error, when the script cannot be read
// or is malformed (the run then ends with kReplayErrorStatus).
bool HeadlessRunOptions(const CommandLine& command, HeadlessOptions& options);

}  // namespace beluna
