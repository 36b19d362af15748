// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// How a game went, told to the machine as it happens: its first frame, and
// its end as the end panel appears. The machine only listens; nothing the
// game draws or does depends on it.
#pragma once

#include <cstdint>

namespace beluna {

enum class GameResult : std::uint8_t { Won, Lost, GivenUp };

struct GameEnd {
  GameResult result = GameResult::Lost;
  bool easy = false;  // the menu's first play item, its faster mana refill
  int gems = 0;       // bonuses collected, 0 to 15
  // Clock ticks from the game's first frame to its end panel, as the game
  // read its clock (a game is taken to last less than a day).
  std::uint32_t ticks = 0;
};

// The game's first frame has read the clock.
void TellGameBegun();
// The end panel is on the screen; `outcome` as the play loop keeps it (0
// lost, 1 won, 2 given up).
void TellGameEnded(int outcome, bool easy, int gems);

}  // namespace beluna
