// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// This program started once more, as a process of its own that runs on by
// itself: the window's way to open a record to watch beside the session.
#pragma once

#include <string>
#include <vector>

namespace beluna {

// Starts the running program with `arguments` (after its name) and does
// not wait for it; "" when it started, else the system's words.
std::string StartThisProgram(const std::vector<std::string>& arguments);

}  // namespace beluna
