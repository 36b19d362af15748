// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The entry of the window module: the SDL machine is built into a module of
// its own that only window runs load (window_loader.hpp), so that
// a headless run never loads SDL and the libraries it brings. The module
// takes the rest of the program from the executable that loads it.
#pragma once

#include <string>

#include "platform/sdl/sdl_machine.hpp"

// The name the loader looks the entry up by.
#define BELUNA_WINDOW_ENTRY "BelunaPlayInWindow"

// Plays `entry` in a window and returns its exit status; returns -1, with
// `error` set, when the window cannot open.
extern "C" int BelunaPlayInWindow(const beluna::WindowOptions& options, void (*entry)(),
                                  std::string& error);
