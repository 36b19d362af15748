// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The best times: the fastest won games of each difficulty, and their
// file, a page of text a person reads:
//   # BELUNA's best times ...
//   # Easy
//   game=2 result=won difficulty=easy gems=15 ticks=1212 time=1:06.5 ...
//   # Hard
//   ...
// one game's line (game_row.hpp) a row, with the kept record that holds
// it. Comments and blank lines are passed over; a line that is not a won
// game is told, and kept as it stands when the table is written again.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "hosts/common/results/game_row.hpp"

namespace beluna {

// How many games each difficulty's table keeps.
inline constexpr std::size_t kBestPerDifficulty = 10;
// The most a best-times file may be: a page of text.
inline constexpr std::size_t kBestFileLimit = 64 * 1024;

struct BestTable {
  // [0] easy, [1] hard; fastest first, and of two as fast the earlier.
  std::array<std::vector<GameRow>, 2> rows;
  std::vector<std::string> kept;      // the lines not understood, as they stand
  std::vector<std::string> problems;  // "line N: why", in the file's order
  std::vector<GameRow>& Of(bool easy) { return rows[easy ? 0 : 1]; }
  const std::vector<GameRow>& Of(bool easy) const { return rows[easy ? 0 : 1]; }
};

BestTable ReadBestTable(std::string_view text);
std::string BestTableText(const BestTable& table);

// Puts the won game `row` in its difficulty's table; its place there from
// 1 (the best), or 0 when it is not fast enough to be kept.
std::size_t EnterBest(BestTable& table, const GameRow& row);

// Whether the record `name` holds a game of the table.
bool HoldsABest(const BestTable& table, std::string_view name);

}  // namespace beluna
