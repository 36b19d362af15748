// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The keys of each screen and the gamepad's buttons, as the player is told
// them: one table that --help, the manual page, the README and the
// player's menu all show.
#pragma once

#include <span>
#include <string_view>
#include <utility>

namespace beluna {

struct KeyRow {
  std::string_view where;  // the screen: intro, menu, game, end panel, story, anywhere
  std::string_view key;    // the keys, as a player names them
  std::string_view what;   // what they do, as --help says it
  std::string_view brief;  // the same in at most 12 characters, for the menu
  std::string_view pad;    // the gamepad's buttons that do it, at most 10 characters
  // The keys in at most 14 characters, for the menu, where `key` is longer.
  std::string_view shortKey = {};
  std::string_view MenuKey() const { return shortKey.empty() ? key : shortKey; }
};

// Every key row, screen by screen, in the order --help lists them.
std::span<const KeyRow> KeyTable();

// The gamepad's inputs and the keys they type, as --help lists them.
std::span<const std::pair<std::string_view, std::string_view>> PadTable();

}  // namespace beluna
