// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// A binding of the player's: one physical input (a key, a gamepad button)
// that types one of the game's keys.
#pragma once

#include <string>

namespace beluna {

// A physical input bound to one of the game's keys: `input` is a key or
// gamepad input name as the window machine knows it, `key` a replay key
// name (esc enter space up down left right f10, or one character), `line`
// the settings file's line (for messages about a name the machine does not
// know).
struct Binding {
  std::string input;
  std::string key;
  int line = 0;
};

}  // namespace beluna
