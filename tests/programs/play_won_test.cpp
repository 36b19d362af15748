// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// A won game: keys found by the planner on the simulated game (the real
// actor code, the real pictures' sizes, the seed of --start 12:00:00), then
// played by the real program headless, which must end on the won panel
// with every bonus slot filled, and return to the menu after Space.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/play_shots.hpp"

namespace beluna::testing {
namespace {

TEST(PlayWon, FifteenBonusesWinAndShowTheWonPanel) {
  const GamePictures pictures;
  std::vector<std::string> plan;
  int last = 0;
  {
    SimulatedGame game;
    WinPlanner planner(game.sim);
    plan = planner.Plan();
    ASSERT_FALSE(plan.empty()) << "the planner found no win";
    last = static_cast<int>(plan.size());
  }
  // The plan replayed on a fresh simulation wins in its last frame.
  {
    SimulatedGame game;
    ASSERT_TRUE(game.RunTo(last, plan));
    ASSERT_EQ(Outcome, 1);
    ASSERT_EQ(BonusesTaken, 15);
  }
  std::string script = GameStart();
  for (std::size_t i = 0; i < plan.size(); ++i) {
    if (!plan[i].empty()) {
      script +=
          std::to_string(FrameTick(static_cast<int>(i) + 1)) + " key " + KeyName(plan[i]) + "\n";
    }
  }
  const int panel = ShotTick(last);
  script += std::to_string(panel - 1) + " shot before.png\n" + std::to_string(panel) +
            " shot panel.png\n" + std::to_string(panel + 2) + " key space\n" +
            std::to_string(panel + 4) + " shot menu.png\n" + std::to_string(panel + 5) + " quit\n";
  Replay replay(script);
  const RunResult result = replay.Run();
  ASSERT_EQ(result.status, 0) << result.errors;

  const testing::Shot before = replay.ShotNamed("before.png");
  EXPECT_EQ(pictures.FilledBonuses(before), 15);
  EXPECT_GT(TextMismatches(before, 155, FieldRow(65), TextLine(4), 19, 10), 0);
  const testing::Shot shot = replay.ShotNamed("panel.png");
  EXPECT_EQ(TextMismatches(shot, 155, FieldRow(65), TextLine(4), 19, 10), 0);
  EXPECT_EQ(TextMismatches(shot, 155, FieldRow(90), TextLine(2), 19, 10), 0);
  EXPECT_EQ(TextMismatches(shot, 155, FieldRow(100), TextLine(3), 19, 10), 0);
  EXPECT_TRUE(Shows(shot, pictures.win, 80, FieldRow(50)));
  EXPECT_EQ(pictures.FilledBonuses(shot), 15);
  EXPECT_GT(pictures.FilledHearts(shot), 0);
  const testing::Shot menu = replay.ShotNamed("menu.png");
  EXPECT_GT(TextMismatches(menu, 155, FieldRow(65), TextLine(4), 19, 10), 0);
}

}  // namespace
}  // namespace beluna::testing
