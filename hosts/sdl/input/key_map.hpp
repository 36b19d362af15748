// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Keyboard events of the window as the game's key strings.
#pragma once

#include <SDL.h>

#include <string>

#include "platform/services/keyboard.hpp"

namespace beluna {

// The key string of a key press that produces no text of its own (Esc,
// Enter, cursor and function keys, keypad with Num Lock off, control
// letters); "" for keys whose character arrives as text input.
std::string KeyStringForKeyDown(const SDL_Keysym& key);

}  // namespace beluna
