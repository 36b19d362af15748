// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// A binding of the player's: one physical input (a key, a gamepad button)
// that types one of the game's keys, or, for a key, does one of the
// machine's own actions.
#pragma once

#include <string>

namespace beluna {

// A physical input bound in the settings file: `input` is a key or gamepad
// input name the window machine knows, `key` a replay key name (esc enter
// space up down left right f10, one character, char:N or scan:N) or, for a
// key, a machine action's name (fullscreen, mute, quieter, louder,
// screenshot). The settings reader has checked both.
struct Binding {
  std::string input;
  std::string key;
};

}  // namespace beluna
