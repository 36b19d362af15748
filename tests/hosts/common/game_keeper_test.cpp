// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// What a window keeps of its games: the replay suite's won session, told
// by the game as the headless machine prints it, gives one row of the best
// times with its time; a slower win or a lost game says nothing over the
// end panel; a game below 100 % speed is marked; keeping off keeps no
// record, and a session without a game leaves none.
#include "hosts/common/results/game_keeper.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "hosts/common/results/best_file.hpp"
#include "hosts/common/results/kept_records.hpp"
#include "hosts/common/results/results_report.hpp"
#include "support/menu_replay_support.hpp"

namespace beluna {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

class GameKeeperTest : public testing::GameDataTest {};

std::tm Noon() {
  std::tm t{};
  t.tm_year = 127;
  t.tm_mday = 4;
  t.tm_hour = 12;
  return t;
}

// The won session's game as the game tells it.
GameRow WonSessionGame() {
  const fs::path won = fs::path(BELUNA_SOURCE_DIR) / "tests" / "replays" / "won.txt";
  testing::Replay run(testing::ReadFile(won), {"--start", "12:00:11", "--results"});
  const testing::RunResult result = run.Run();
  EXPECT_EQ(result.status, 0) << result.errors;
  const std::optional<GameRow> row = ReadGameRow(result.output.substr(0, result.output.find('\n')));
  EXPECT_TRUE(row);
  return row.value_or(GameRow{});
}

TEST_F(GameKeeperTest, TheWonSessionGivesOneRowWithItsTime) {
  const GameRow won = WonSessionGame();
  ASSERT_EQ(won.end.result, GameResult::Won);
  TempDir dir;
  const std::string state = (dir / "state").string();
  {
    GameKeeper keeper(state, true);
    keeper.Open(RecordedRun{12 * 3600 + 11, ""}, Noon());
    keeper.Start();
    keeper.GameBegun(won.firstTick, 100);
    EXPECT_EQ(keeper.GameEnded(won.end, won.firstTick + won.end.ticks, Noon(), nullptr),
              "A new best: 1:06.5");
    // The same game again, at 70 % for a while: kept, marked, not a new best.
    keeper.GameBegun(5000, 100);
    keeper.SpeedChanged(70);
    keeper.SpeedChanged(100);
    EXPECT_EQ(keeper.GameEnded(won.end, 5000 + won.end.ticks, Noon(), nullptr), "");
    GameEnd lost = won.end;
    lost.result = GameResult::Lost;
    lost.ticks = 10;
    keeper.GameBegun(9000, 100);
    EXPECT_EQ(keeper.GameEnded(lost, 9010, Noon(), nullptr), "");
    keeper.Finish(9100);
    EXPECT_EQ(keeper.BestProblem(), "");
  }
  std::string told;
  const BestTable best = LoadBestTable(BestTimesPath(state), told);
  EXPECT_EQ(told, "");
  ASSERT_EQ(best.Of(true).size(), 2u);
  EXPECT_TRUE(best.Of(false).empty());
  const GameRow& first = best.Of(true)[0];
  EXPECT_EQ(first.end.ticks, won.end.ticks);
  EXPECT_EQ(first.game, 1);
  EXPECT_EQ(first.slowest, 100);
  EXPECT_EQ(first.date, "2027-01-04T12:00");
  EXPECT_EQ(best.Of(true)[1].game, 2);
  EXPECT_EQ(best.Of(true)[1].slowest, 70);

  const std::vector<std::string> kept = KeptRecords(RecordsFolder(state));
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(first.record, kept[0]);
  EXPECT_EQ(RecordedGames((fs::path(RecordsFolder(state)) / kept[0]).string()).size(), 3u);
  const std::string report = BestTimesReport(best, BestTimesPath(state), RecordsFolder(state));
  EXPECT_NE(report.find("   1.   1:06.5  15 gems  2027-01-04 12:00\n"), std::string::npos)
      << report;
  EXPECT_NE(report.find("   2.   1:06.5  15 gems  2027-01-04 12:00  at 70% speed\n"),
            std::string::npos);
  EXPECT_NE(report.find(" --from-game 2\n"), std::string::npos);
  EXPECT_NE(report.find("share: http://127.0.0.1:8080/?watch=1&start=12%3A00%3A11&script="),
            std::string::npos);
}

TEST_F(GameKeeperTest, KeepingOffOrNoGameLeavesNoRecord) {
  for (const bool keep : {false, true}) {
    SCOPED_TRACE(keep ? "a session without a game" : "keeping off");
    TempDir dir;
    const std::string state = (dir / "state").string();
    GameKeeper keeper(state, keep);
    keeper.Open(RecordedRun{0, ""}, Noon());
    keeper.Start();
    EXPECT_EQ(keeper.Record() != nullptr, keep);
    if (!keep) {
      keeper.GameBegun(5, 100);
      keeper.GameEnded(GameEnd{GameResult::Won, true, 15, 900}, 905, Noon(), nullptr);
    }
    keeper.Finish(1000);
    EXPECT_TRUE(KeptRecords(RecordsFolder(state)).empty());
    // The best times are kept all the same.
    std::string told;
    EXPECT_EQ(LoadBestTable(BestTimesPath(state), told).Of(true).size(), keep ? 0u : 1u);
  }
}

}  // namespace
}  // namespace beluna
