// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// One game of a session as a line of words a person and a tool both read:
// what the headless machine prints with --results, and the comment a
// record keeps of each game ("# game=1 result=won ..."). Its fields, in
// this order, each NAME=VALUE:
//   game        the game's number in its session, from 1
//   result      won, lost or given-up
//   difficulty  easy or hard
//   gems        0 to 15
//   ticks       clock ticks from the game's first frame to its end panel
//   time        the same as M:SS.t (tenths cut, not rounded)
//   first-tick  the run's tick (from 0 as it began) of the game's first frame
//   speed       the slowest game speed, in per cent, of a game played in a
//               window below 100 (only then)
//   date        the local date and time at its end, YYYY-MM-DDTHH:MM, of a
//               game played in a window
//   record      the kept record that holds it, a file name of the records
//               folder (in the best-times table only)
// A reader takes the fields by their names and passes over any it does
// not know.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/services/game_end.hpp"

namespace beluna {

struct GameRow {
  int game = 0;
  GameEnd end;
  std::uint64_t firstTick = 0;
  int slowest = 100;
  std::string date;
  std::string record;
};

// The line, without a line end.
std::string GameRowText(const GameRow& row);
// A line of GameRowText's, or nullopt when it is not one (a field missing
// or out of its range).
std::optional<GameRow> ReadGameRow(std::string_view line);

// "M:SS.t" of a count of clock ticks: 1:07.3.
std::string GameTimeText(std::uint32_t ticks);

// A name a record of the records folder may have: letters, digits, '-',
// '_' and '.', not first, at most 64 characters (no folder, no link out).
bool IsRecordName(std::string_view name);

// "won", "lost", "given-up"; "easy", "hard".
std::string_view ResultWord(GameResult result);
std::string_view DifficultyWord(bool easy);

}  // namespace beluna
