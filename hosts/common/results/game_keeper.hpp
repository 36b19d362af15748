// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// What a window keeps of the player's games: the session's record in the
// records folder (kept_records.hpp), each game noted in it as it ends, and
// each won game entered in the best times (best_file.hpp). Nothing here
// changes what the game does: the record only listens, as --record does.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>

#include "hosts/common/replay/session_record.hpp"
#include "hosts/common/results/best_times.hpp"
#include "hosts/common/results/game_row.hpp"

namespace beluna {

class GameKeeper {
 public:
  // Keeps in `stateFolder` ("" keeps nothing); `keepRecords` says whether
  // the session's record is kept there too. Problems go to standard error:
  // a session that cannot be kept still plays.
  GameKeeper(std::string stateFolder, bool keepRecords);

  // Takes a new record in the records folder for the run `run`, begun at
  // `local`; written from Start, once the window is up.
  void Open(const RecordedRun& run, const std::tm& local);
  void Start();
  // The kept record, or null when the session is not kept.
  SessionRecord* Record() { return open_ ? &record_ : nullptr; }

  // A game's first frame began at `tick`, at the game speed `speed`.
  void GameBegun(std::uint64_t tick, int speed);
  // The game speed changed to `percent` during a game.
  void SpeedChanged(int percent);
  // The game ended at `tick`, `local` the time: its line, noted in the
  // kept record and in `other` (--record's, or null), and, when it is won,
  // entered in the best times. Returns the line a window shows over the
  // end panel: "A new best: 1:07.3" for the fastest of its difficulty, ""
  // otherwise.
  std::string GameEnded(const GameEnd& end, std::uint64_t tick, const std::tm& local,
                        SessionRecord* other);

  // The session ended at `tick`: a kept record without a game goes.
  void Finish(std::uint64_t tick);

  const BestTable& Best() const { return best_; }
  const std::string& BestPath() const { return bestPath_; }
  // What went wrong with the best-times file, "" when nothing did: read as
  // the window began, or the last save.
  const std::string& BestProblem() const { return bestProblem_; }

 private:
  std::string records_;  // the records folder, "" when records are not kept
  std::string bestPath_;
  std::string name_;  // of the kept record
  SessionRecord record_;
  bool open_ = false;
  BestTable best_;
  std::string bestProblem_;
  int games_ = 0;
  std::uint64_t begun_ = 0;
  int slowest_ = 100;
  int speed_ = 100;
};

// "YYYY-MM-DDTHH:MM" of a local time.
std::string LocalDateText(const std::tm& local);

}  // namespace beluna
