// Games played by the real program, headless, from the menu's item 1 at
// --start 12:00:00: shots checked for the game's pictures drawn exactly
// where the game state puts them, that state foreseen by the simulator on
// the same seed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "play_shots.hpp"

namespace beluna::testing {
namespace {

std::string Shot(int tick, const std::string& name) {
  return std::to_string(tick) + " shot {dir}/" + name + "\n";
}
std::string Key(int tick, const std::string& name) {
  return std::to_string(tick) + " key " + name + "\n";
}
std::string Quit(int tick) { return std::to_string(tick) + " quit\n"; }

class PlayReplay : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { pictures_ = new GamePictures; }
  static void TearDownTestSuite() {
    delete pictures_;
    pictures_ = nullptr;
  }
  static const GamePictures& P() { return *pictures_; }
  static GamePictures* pictures_;
};
GamePictures* PlayReplay::pictures_ = nullptr;

// The menu as it starts: the cursor on item 1 and its caption.
bool ShowsFreshMenu(const testing::Shot& shot) {
  static const Picture selector = LoadPicture("selector.pcx");
  return Shows(shot, selector, 105, MenuRow(kMenuY[1])) &&
         TextMismatches(shot, 140, MenuRow(kMenuY[1] + 7), TextLine(9), 19, 10) == 0;
}

TEST_F(PlayReplay, NoKeyGameSpawnsOnTimeKeepsFullManaAndIsLost) {
  SimulatedGame game(P());
  ASSERT_TRUE(game.RunTo(47));
  ASSERT_EQ(MonsterCount, 0);
  ASSERT_TRUE(game.RunTo(48));
  ASSERT_EQ(MonsterCount, 1);
  const ActorRecord monster = MonsterTable[0];
  ASSERT_TRUE(game.RunTo(64));
  ASSERT_EQ(BonusCount, 1);
  const ActorRecord bonus = BonusTable[0];
  int last = 64;
  while (game.sim.Frame("") && last < 5000) ++last;
  ++last;  // the frame in which the loop ends
  ASSERT_EQ(Outcome, 0);
  ASSERT_LT(last, 5000);

  Replay replay(GameStart() + Shot(ShotTick(1), "f1") + Shot(ShotTick(48), "f48") +
                Shot(ShotTick(49), "f49") + Shot(ShotTick(64), "f64") + Shot(ShotTick(65), "f65") +
                Shot(ShotTick(last - 1), "before") + Shot(ShotTick(last), "panel") +
                Key(ShotTick(last) + 2, "a") + Key(ShotTick(last) + 3, "esc") +
                Shot(ShotTick(last) + 5, "still") + Key(ShotTick(last) + 6, "space") +
                Shot(ShotTick(last) + 8, "menu") + Quit(ShotTick(last) + 9));
  const RunResult result = replay.Run();
  ASSERT_EQ(result.status, 0) << result.errors;

  // The first frame: the heroine standing at 160 on lane 2, full strip.
  const testing::Shot f1 = replay.ShotNamed("f1");
  EXPECT_TRUE(P().ShowsHeroine(f1, 160, 105, false, true));
  EXPECT_EQ(P().FilledMana(f1), 8);
  EXPECT_EQ(P().FilledHearts(f1), 3);
  EXPECT_EQ(P().FilledBonuses(f1), 0);
  // The first monster: spawned in frame 48, drawn from frame 49 where it
  // entered.
  EXPECT_FALSE(P().ShowsMonster(replay.ShotNamed("f48"), monster));
  EXPECT_TRUE(P().ShowsMonster(replay.ShotNamed("f49"), monster))
      << "kind " << monster.kind << " at " << monster.x << ", " << monster.y;
  EXPECT_TRUE(monster.x == 5 || monster.x == 260);
  // The first bonus: spawned in frame 64, drawn from frame 65.
  EXPECT_FALSE(P().ShowsBonus(replay.ShotNamed("f64"), bonus));
  EXPECT_TRUE(P().ShowsBonus(replay.ShotNamed("f65"), bonus)) << bonus.x << ", " << bonus.y;
  // Mana full to the end; the lost panel over the last frame, every heart grey.
  const testing::Shot before = replay.ShotNamed("before");
  EXPECT_EQ(P().FilledMana(before), 8);
  EXPECT_GT(TextMismatches(before, 155, FieldRow(65), TextLine(5), 19, 10), 0) << "no panel yet";
  const testing::Shot panel = replay.ShotNamed("panel");
  EXPECT_EQ(TextMismatches(panel, 155, FieldRow(65), TextLine(5), 19, 10), 0);
  EXPECT_EQ(TextMismatches(panel, 155, FieldRow(90), TextLine(2), 19, 10), 0);
  EXPECT_EQ(TextMismatches(panel, 155, FieldRow(100), TextLine(3), 19, 10), 0);
  EXPECT_TRUE(Shows(panel, P().heroWait, 90, FieldRow(65)));
  EXPECT_EQ(P().FilledHearts(panel), 0);
  EXPECT_EQ(P().FilledMana(panel), 8);
  // Other keys leave the panel alone; Space returns to a fresh menu.
  EXPECT_TRUE(SameScreen(panel, replay.ShotNamed("still")));
  EXPECT_TRUE(ShowsFreshMenu(replay.ShotNamed("menu")));
}

}  // namespace
}  // namespace beluna::testing
