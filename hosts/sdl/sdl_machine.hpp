// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The real machine: an SDL2 window showing the 320 x 200 screen at 4:3, the
// keyboard, and a clock paced by the monotonic timer.
#pragma once

#include <memory>
#include <string>

#include "hosts/sdl/settings/settings.hpp"
#include "platform/services/machine.hpp"

namespace beluna {

struct WindowOptions {
  Settings settings;         // the file's, with the command line's options applied
  std::string settingsPath;  // where changes made in the game are saved ("" : nowhere)
  std::string recordPath;    // --record: the replay script to write ("" : none)
};

// Opens the window; returns null (with `error` set) when that fails.
std::unique_ptr<Machine> CreateSdlMachine(const WindowOptions& options, std::string& error);

// Plays `entry` in a window; the exit status. When the window cannot open,
// says so on standard error and returns 1.
int PlayInWindow(const WindowOptions& options, void (*entry)());

}  // namespace beluna
