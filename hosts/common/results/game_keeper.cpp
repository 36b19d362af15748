// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The kept record taken and noted, and the best times entered.
#include "hosts/common/results/game_keeper.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "hosts/common/messages/printable.hpp"
#include "hosts/common/results/best_file.hpp"
#include "hosts/common/results/kept_records.hpp"
#include "hosts/os/descriptors.hpp"
#include "system/utf8_path.hpp"

namespace beluna {
namespace {

// Records begun in one second: past this many the session goes unkept.
constexpr int kNamesASecond = 99;

}  // namespace

std::string LocalDateText(const std::tm& local) {
  char text[64];
  // tm_year counts from 1900 and tm_mon from 0, hence the two additions. The text must keep the
  // 16-character shape that IsDate checks in game_row.cpp, or ReadGameRow refuses the whole line
  // when it is read back.
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d", local.tm_year + 1900,
                local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min);
  return text;
}

GameKeeper::GameKeeper(std::string stateFolder, bool keepRecords)
    : records_(keepRecords ? RecordsFolder(stateFolder) : ""),
      bestPath_(BestTimesPath(stateFolder)) {
  // Loaded in the body because best_ is declared before bestProblem_: an initializer of best_
  // would write the message into a string not yet constructed.
  best_ = LoadBestTable(bestPath_, bestProblem_);
  if (!bestProblem_.empty()) std::fprintf(stderr, "beluna: %s\n", bestProblem_.c_str());
}

void GameKeeper::Open(const RecordedRun& run, const std::tm& local) {
  // An empty records_ turns off the session's record alone; the best times were loaded all the
  // same and are still entered.
  if (records_.empty()) return;
  std::error_code made;
  std::filesystem::create_directories(system::PathFromUtf8(records_), made);
  if (made) {
    std::fprintf(stderr, "beluna: the session is not kept: cannot make the folder %s: %s\n",
                 Printable(records_).c_str(), made.message().c_str());
    return;
  }
  std::string error;
  // Each turn tries to create the file anew, so a name belongs to one window alone: the third
  // session begun in a second finds the plain name and "-2" taken and gets "-3". When all the
  // names are taken the loop runs out with open_ still false.
  for (int n = 1; n <= kNamesASecond; ++n) {
    name_ = KeptRecordName(local, n);
    const std::string path = system::Utf8(system::PathFromUtf8(records_) / name_);
    // A name taken by another window's record of the same second: the next.
    const int fd = CreateNewFile(path);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      std::fprintf(stderr, "beluna: the session is not kept: cannot write %s: %s\n",
                   Printable(path).c_str(), std::strerror(errno));
      return;
    }
    // The descriptor served only to claim the name; record_ opens the file by its path.
    CloseDescriptor(fd);
    open_ = record_.Open(path, run, error);
    if (!open_) {
      // The file made above to claim the name would otherwise stay in the folder and be listed as
      // a session.
      RemoveFile(path);
      std::fprintf(stderr, "beluna: the session is not kept: %s\n", error.c_str());
      return;
    }
    record_.Limit(kKeptRecordLimit);
    // Pruned once the new file exists, so that it counts among the newest. Its name is passed too,
    // since after a clock set back it could sort behind older records.
    PruneKeptRecords(records_, best_, name_);
    return;
  }
}

void GameKeeper::Start() {
  if (!open_) return;
  std::string error;
  if (!record_.Start(error)) {
    // From here Record() gives null, and GameEnded and Finish leave the record alone.
    open_ = false;
    std::fprintf(stderr, "beluna: the session is not kept: %s\n", error.c_str());
  }
}

void GameKeeper::GameBegun(std::uint64_t tick, int speed) {
  ++games_;
  begun_ = tick;
  // Begins at the game's own speed, not at 100, so a game played wholly at 70 is noted as 70.
  slowest_ = speed_ = speed;
}

void GameKeeper::SpeedChanged(int percent) {
  speed_ = percent;
  // Only ever falls within a game: 100, then 70, then 100 again leaves 70.
  slowest_ = std::min(slowest_, percent);
}

std::string GameKeeper::GameEnded(const GameEnd& end, std::uint64_t tick, const std::tm& local,
                                  SessionRecord* other) {
  GameRow row;
  row.game = games_;
  row.end = end;
  row.firstTick = begun_;
  row.slowest = slowest_;
  row.date = LocalDateText(local);
  // Made before row.record is set: the line noted in a record does not name the record, only the
  // best-times row does.
  const std::string line = GameRowText(row);
  if (open_) record_.Note(tick, line);
  if (other != nullptr) other->Note(tick, line);
  if (end.result != GameResult::Won || bestPath_.empty()) return "";
  // A game the record no longer holds (it stopped) is a best without one.
  if (open_ && record_.Failure().empty()) row.record = name_;
  const bool fastest =
      best_.Of(end.easy).empty() || end.ticks < best_.Of(end.easy).front().end.ticks;
  // `fastest` had to be settled before this, as best_ takes in the new game below. After a good
  // save the table is read again from the file, and a problem of that reading is dropped; after a
  // failed one the game is entered in memory only, so the window still shows it.
  std::size_t place = SaveBest(bestPath_, row, bestProblem_);
  if (bestProblem_.empty()) {
    std::string told;
    best_ = LoadBestTable(bestPath_, told);
  } else {
    std::fprintf(stderr, "beluna: %s\n", bestProblem_.c_str());
    place = EnterBest(best_, row);
  }
  return place > 0 && fastest ? "A new best: " + GameTimeText(end.ticks) : "";
}

void GameKeeper::Finish(std::uint64_t tick) {
  if (!open_) return;
  record_.End(tick);
  // games_ counts games begun, not ended, so a session left in the middle of its first game keeps
  // its record.
  if (games_ == 0) RemoveFile(record_.Path());
}

}  // namespace beluna
