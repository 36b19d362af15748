// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The best times: each difficulty's fastest won games in order, and their
// file read and written with the settings file's care, a damaged one told
// in one line and never lost.
#include "hosts/common/results/best_times.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "hosts/common/results/best_file.hpp"
#include "support/replay_support.hpp"

namespace beluna {
namespace {

namespace fs = std::filesystem;
using testing::ReadFile;
using testing::TempDir;

GameRow Won(bool easy, std::uint32_t ticks, std::string record = "r.txt") {
  GameRow row;
  row.game = 1;
  row.end = GameEnd{GameResult::Won, easy, 15, ticks};
  row.firstTick = 5;
  row.record = std::move(record);
  return row;
}

void WriteText(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

TEST(BestTimes, EachDifficultyKeepsItsFastestInOrder) {
  BestTable table;
  EXPECT_EQ(EnterBest(table, Won(true, 500)), 1u);
  EXPECT_EQ(EnterBest(table, Won(true, 400)), 1u);
  EXPECT_EQ(EnterBest(table, Won(true, 450, "tie.txt")), 2u);
  EXPECT_EQ(EnterBest(table, Won(true, 450, "later.txt")), 3u);  // of two as fast, the earlier
  EXPECT_EQ(EnterBest(table, Won(false, 900)), 1u);
  GameRow lost = Won(true, 10);
  lost.end.result = GameResult::Lost;
  EXPECT_EQ(EnterBest(table, lost), 0u);
  for (std::uint32_t t = 600; t < 600 + kBestPerDifficulty; ++t) EnterBest(table, Won(true, t));
  ASSERT_EQ(table.Of(true).size(), kBestPerDifficulty);
  EXPECT_EQ(EnterBest(table, Won(true, 5000)), 0u) << "slower than all ten";
  EXPECT_EQ(table.Of(true).front().end.ticks, 400u);
  EXPECT_EQ(table.Of(true)[1].record, "tie.txt");
  EXPECT_EQ(table.Of(false).size(), 1u);
  EXPECT_TRUE(HoldsABest(table, "later.txt"));
  EXPECT_FALSE(HoldsABest(table, "other.txt"));
  // Written and read back, it is the same table.
  const std::string text = BestTableText(table);
  EXPECT_EQ(BestTableText(ReadBestTable(text)), text);
  EXPECT_TRUE(ReadBestTable(text).problems.empty());
  // A line kept as it stood reads the same once written back, whatever
  // CRs ended it.
  const std::string kept = BestTableText(ReadBestTable("junk\r\r\n" + text));
  EXPECT_EQ(BestTableText(ReadBestTable(kept)), kept);
}

// Each damaged file: what the one line says, and that the rows that can
// be read are still read.
TEST(BestTimes, ADamagedFileIsToldInOneLineAndItsGoodRowsRead) {
  const std::string good = GameRowText(Won(true, 300));
  const struct {
    const char* what;
    std::string text;
    std::string told;  // after the file's name; "" for nothing
    std::size_t easyRows;
  } cases[] = {
      {"a good file with CRLF", "# x\r\n" + good + "\r\n\r\n", "", 1},
      {"a stray line", "junk\n" + good + "\n",
       ": 1 line not understood (line 1: not a game's line), kept as they stand", 1},
      {"a lost game",
       good + "\n" + "game=1 result=lost difficulty=easy gems=1 ticks=9 first-tick=5\n",
       ": 1 line not understood (line 2: not a won game), kept as they stand", 1},
      {"a zero byte and a cut line", std::string("\0\n", 2) + good.substr(0, 30) + "\n" + good,
       ": 2 lines not understood (line 1: not text, ...), kept as they stand", 1},
      {"a file too large", std::string(kBestFileLimit + 1, '#'),
       ": not read, larger than 64 KiB, the most a best-times file may be; it is left as it is", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    const fs::path path = dir / "best-times.txt";
    WriteText(path, c.text);
    std::string told;
    const BestTable table = LoadBestTable(path.string(), told);
    EXPECT_EQ(told, c.told.empty() ? "" : path.string() + c.told);
    EXPECT_EQ(table.Of(true).size(), c.easyRows);
  }
}

// A new best kept in a damaged file keeps the lines it did not understand;
// one it cannot read it leaves as it is.
TEST(BestTimes, SavingNeverLosesADamagedFile) {
  TempDir dir;
  const fs::path path = dir / "state" / "beluna" / "best-times.txt";
  std::string problem;
  EXPECT_EQ(SaveBest(path.string(), Won(true, 700), problem), 1u) << "the folders are made";
  EXPECT_EQ(problem, "");
  WriteText(path, ReadFile(path) + "a line of the player's\n");
  EXPECT_EQ(SaveBest(path.string(), Won(true, 600), problem), 1u);
  EXPECT_EQ(SaveBest(path.string(), Won(false, 600), problem), 1u);
  const std::string text = ReadFile(path);
  EXPECT_NE(text.find("a line of the player's\n"), std::string::npos) << text;
  std::string told;
  const BestTable table = LoadBestTable(path.string(), told);
  EXPECT_EQ(table.Of(true).size(), 2u);
  EXPECT_EQ(table.Of(false).size(), 1u);

  const std::string large(kBestFileLimit + 1, '#');
  WriteText(path, large);
  EXPECT_EQ(SaveBest(path.string(), Won(true, 1), problem), 0u);
  EXPECT_EQ(problem, "the best times " + path.string() +
                         " are not saved: larger than 64 KiB, the most a best-times file may be");
  EXPECT_EQ(ReadFile(path), large);

  fs::remove(path);
  fs::create_directory(path);
  EXPECT_EQ(SaveBest(path.string(), Won(true, 1), problem), 0u);
  EXPECT_NE(problem.find("not a plain file"), std::string::npos) << problem;
}

}  // namespace
}  // namespace beluna
