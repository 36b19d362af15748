// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Window runs: the window module (the SDL machine, platform/sdl/) is
// loaded from beside the program, or from its installed place relative to
// the program, and plays the run.
#pragma once

#include "platform/sdl/sdl_machine.hpp"

namespace beluna {

// Plays `entry` in a window; the exit status. When the window module cannot
// be loaded or the window cannot open, says so on standard error and
// returns 1.
int PlayInWindow(const WindowOptions& options, void (*entry)());

}  // namespace beluna
