// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The records folder: its names, newest first, and its bound: the newest
// twenty kept with every record that holds a best time and the one being
// written, the rest removed; and the games a record notes.
#include "hosts/common/results/kept_records.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/replay_support.hpp"

namespace beluna {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

// Checks how session records are named, listed, pruned and read, using files written to scratch
// folders. At builds the calendar time that KeptRecordName turns into a file name. The pruning
// test fills a folder with such names, lists it with KeptRecords, prunes it against a BestTable
// and lists it again to see what stayed.
std::tm At(int year, int month, int day, int hour, int minute, int second) {
  std::tm t{};
  // std::tm counts years from 1900 and months from 0, so January 2027 is stored as 127 and 0.
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = hour;
  t.tm_min = minute;
  t.tm_sec = second;
  return t;
}

TEST(KeptRecords, NamesSayWhenTheSessionBegan) {
  EXPECT_EQ(KeptRecordName(At(2027, 1, 4, 18, 5, 9), 1), "session-20270104-180509.txt");
  EXPECT_EQ(KeptRecordName(At(2027, 1, 4, 18, 5, 9), 3), "session-20270104-180509-3.txt");
  // The whole name must fit: a digit too few, a letter among the digits, a dash with no number
  // after it, or anything before or after the pattern refuses it.
  const std::pair<const char*, bool> kNames[] = {
      {"session-20270104-180509.txt", true},
      {"session-20270104-180509-12.txt", true},
      {"session-20270104-18050.txt", false},
      {"session-2027010x-180509.txt", false},
      {"session-20270104-180509-.txt", false},
      {"session-20270104-180509.txt~", false},
      {"notes.txt", false},
      {".session-20270104-180509.txt", false},
  };
  for (const auto& [name, kept] : kNames) EXPECT_EQ(IsKeptRecordName(name), kept) << name;
}

TEST(KeptRecords, TheNewestTwentyAndEveryBestStay) {
  TempDir dir;
  const fs::path folder = dir / "records";
  fs::create_directories(folder);
  // Thirty sessions a minute apart, two in the last minute's second, and a
  // file of the player's that is no record.
  std::vector<std::string> names;
  // The index is also the minute, so a higher index is a newer session: names[0] is from 10:00,
  // names[29] from 10:29.
  for (int i = 0; i < 30; ++i) names.push_back(KeptRecordName(At(2027, 1, 4, 10, i, 0), 1));
  names.push_back(KeptRecordName(At(2027, 1, 4, 10, 29, 0), 2));
  for (const std::string& name : names) std::ofstream(folder / name) << "1 quit\n";
  std::ofstream(folder / "notes.txt") << "mine\n";
  const std::vector<std::string> listed = KeptRecords(folder.string());
  ASSERT_EQ(listed.size(), 31u);
  // Plain text order would get this wrong: '-' sorts before '.', so the name ending in -2.txt
  // would count as older than the one without a number.
  EXPECT_EQ(listed[0], names[30]) << "the second of one second is the newer";
  EXPECT_EQ(listed[1], names[29]);
  EXPECT_EQ(listed[30], names[0]);

  BestTable best;
  GameRow won;
  won.game = 2;
  won.end = GameEnd{GameResult::Won, false, 15, 1000};
  // The newest twenty are names[30] down to names[11], so names[3] can stay only because the best
  // table holds it; names[1], passed below, only because it is being written.
  won.record = names[3];
  EnterBest(best, won);
  PruneKeptRecords(folder.string(), best, names[1]);
  const std::vector<std::string> left = KeptRecords(folder.string());
  // Of 31 records 22 stay. The two extra ones are older than the twenty, so they are listed last
  // and the front of the list is unchanged.
  EXPECT_EQ(left.size(), kKeptRecent + 2);
  EXPECT_EQ(std::vector<std::string>(left.begin(), left.begin() + kKeptRecent),
            std::vector<std::string>(listed.begin(), listed.begin() + kKeptRecent));
  EXPECT_TRUE(fs::exists(folder / names[3])) << "it holds a best time";
  EXPECT_TRUE(fs::exists(folder / names[1])) << "it is the one being written";
  EXPECT_FALSE(fs::exists(folder / names[0]));
  EXPECT_TRUE(fs::exists(folder / "notes.txt")) << "not a record: never the folder's to remove";
}

TEST(KeptRecords, TheGamesARecordNotes) {
  TempDir dir;
  const fs::path path = dir / "r.txt";
  // Only two of these lines are games that can be read; the replay header, the key line, the one
  // with game=x and the speed note must be passed over without ending the reading.
  std::ofstream(path) << "# replay: beluna --headless --start 12:00:00 --script r.txt\n"
                         "5 key enter\n"
                         "# game=1 result=lost difficulty=easy gems=2 ticks=165 first-tick=5\n"
                         "# game=x result=lost\n"
                         "# speed 70% from tick 200\n"
                         "# game=2 result=won difficulty=hard gems=15 ticks=900 first-tick=300 "
                         "speed=70\n";
  const std::vector<GameRow> games = RecordedGames(path.string());
  ASSERT_EQ(games.size(), 2u);
  EXPECT_EQ(games[0].end.result, GameResult::Lost);
  EXPECT_EQ(games[1].game, 2);
  EXPECT_EQ(games[1].slowest, 70);
  // A record that does not exist gives an empty list, not a failure.
  EXPECT_TRUE(RecordedGames((dir / "missing.txt").string()).empty());
}

}  // namespace
}  // namespace beluna
