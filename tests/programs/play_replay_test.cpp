// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Games played by the real program, headless, from the menu's item 1 at
// --start 12:00:00: shots checked for the game's pictures drawn exactly
// where the game state puts them, that state foreseen by the simulator on
// the same seed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "support/play_shots.hpp"

namespace beluna::testing {
namespace {

std::string Shot(int tick, const std::string& name) {
  return std::to_string(tick) + " shot " + name + ".png\n";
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

TEST_F(PlayReplay, NoKeyGameSpawnsOnTimeKeepsFullManaAndIsLostEscOrNot) {
  SimulatedGame game;
  ASSERT_TRUE(game.RunTo(47));
  ASSERT_EQ(MonsterCount, 0);
  ASSERT_TRUE(game.RunTo(48));
  ASSERT_EQ(MonsterCount, 1);
  const ActorRecord monster = MonsterTable[0];
  ASSERT_TRUE(game.RunTo(64));
  ASSERT_EQ(BonusCount, 1);
  const ActorRecord bonus = BonusTable[0];
  int last = 64;
  int decided = 0;
  while (game.sim.Frame("") && last < 5000) {
    ++last;
    if (GameEnding == 1 && decided == 0) decided = last;
  }
  ++last;  // the frame in which the loop ends
  ASSERT_EQ(Outcome, 0);
  ASSERT_LT(last, 5000);
  ASSERT_GT(decided, 64);

  Replay replay(GameStart() + Shot(ShotTick(1), "f1") + Shot(ShotTick(48), "f48") +
                Shot(ShotTick(49), "f49") + Shot(ShotTick(64), "f64") + Shot(ShotTick(65), "f65") +
                // Keys of the ending are discarded, Esc too.
                Key(FrameTick(decided + 1), "esc") + Key(FrameTick(decided + 2), "left") +
                Key(FrameTick(decided + 3), "1") + Shot(ShotTick(last - 1), "before") +
                Shot(ShotTick(last), "panel") + Key(ShotTick(last) + 2, "a") +
                Key(ShotTick(last) + 3, "esc") + Shot(ShotTick(last) + 5, "still") +
                Key(ShotTick(last) + 6, "space") + Shot(ShotTick(last) + 8, "menu") +
                Quit(ShotTick(last) + 9));
  const RunResult result = replay.Run();
  ASSERT_EQ(result.status, 0) << result.errors;

  // The first frame: the heroine standing at 160 on lane 2, full strip.
  const testing::Shot f1 = replay.ShotNamed("f1.png");
  EXPECT_TRUE(P().ShowsHeroine(f1, 160, 105, false, true));
  EXPECT_EQ(P().FilledMana(f1), 8);
  EXPECT_EQ(P().FilledHearts(f1), 3);
  EXPECT_EQ(P().FilledBonuses(f1), 0);
  // The first monster: spawned in frame 48, drawn from frame 49 where it
  // entered.
  EXPECT_FALSE(P().ShowsMonster(replay.ShotNamed("f48.png"), monster));
  EXPECT_TRUE(P().ShowsMonster(replay.ShotNamed("f49.png"), monster))
      << "kind " << monster.kind << " at " << monster.x << ", " << monster.y;
  EXPECT_TRUE(monster.x == 5 || monster.x == 260);
  // The first bonus: spawned in frame 64, drawn from frame 65.
  EXPECT_FALSE(P().ShowsBonus(replay.ShotNamed("f64.png"), bonus));
  EXPECT_TRUE(P().ShowsBonus(replay.ShotNamed("f65.png"), bonus)) << bonus.x << ", " << bonus.y;
  // Mana full to the end; the lost panel over the last frame, every heart grey.
  const testing::Shot before = replay.ShotNamed("before.png");
  EXPECT_EQ(P().FilledMana(before), 8);
  EXPECT_GT(TextMismatches(before, 155, FieldRow(65), TextLine(5), 19, 10), 0) << "no panel yet";
  const testing::Shot panel = replay.ShotNamed("panel.png");
  EXPECT_EQ(TextMismatches(panel, 155, FieldRow(65), TextLine(5), 19, 10), 0);
  EXPECT_EQ(TextMismatches(panel, 155, FieldRow(90), TextLine(2), 19, 10), 0);
  EXPECT_EQ(TextMismatches(panel, 155, FieldRow(100), TextLine(3), 19, 10), 0);
  EXPECT_TRUE(Shows(panel, P().heroWait, 90, FieldRow(65)));
  EXPECT_EQ(P().FilledHearts(panel), 0);
  EXPECT_EQ(P().FilledMana(panel), 8);
  // Other keys leave the panel alone; Space returns to a fresh menu.
  EXPECT_TRUE(SameScreen(panel, replay.ShotNamed("still.png")));
  EXPECT_TRUE(ShowsFreshMenu(replay.ShotNamed("menu.png")));
}

// Keys read in the frames given (frame n reads keys[n - 1]).
std::vector<std::string> KeysAt(std::initializer_list<std::pair<int, std::string>> keys) {
  std::vector<std::string> plan;
  for (const auto& [frame, key] : keys) {
    if (plan.size() < static_cast<std::size_t>(frame)) plan.resize(static_cast<std::size_t>(frame));
    plan[static_cast<std::size_t>(frame - 1)] = key;
  }
  return plan;
}
std::string ScriptKeys(const std::vector<std::string>& plan) {
  std::string script;
  for (std::size_t i = 0; i < plan.size(); ++i) {
    if (!plan[i].empty()) script += Key(FrameTick(static_cast<int>(i) + 1), KeyName(plan[i]));
  }
  return script;
}

// The heroine as frame n draws her: the state the frame before left.
struct HeroView {
  int x, y;
  bool walking, facingRight, shown;
};
HeroView HeroAt(SimulatedGame& game, int n, const std::vector<std::string>& plan) {
  EXPECT_TRUE(game.RunTo(n - 1, plan));
  return {HeroX, HeroY, HeroDX != 0, HeroFacing == 1, InvulnFrames % 4 < 2 && EndDelay == 0};
}

TEST_F(PlayReplay, WalkingStopsAtEachWall) {
  struct Case {
    const char* key;
    int stop;
  };
  // On the right she stops at the first even x at or beyond 310 - her width.
  const int right = (310 - P().heroWait.width + 1) / 2 * 2;
  for (const Case& c : {Case{"left", 10}, Case{"right", right}}) {
    SCOPED_TRACE(c.key);
    const std::vector<std::string> plan =
        KeysAt({{2, std::string(c.key) == "left" ? kKeyLeft : kKeyRight}});
    SimulatedGame game;
    const HeroView walking = HeroAt(game, 20, plan);
    int at = 90;
    HeroView stopped = HeroAt(game, at, plan);
    while (!stopped.shown && at < 100) stopped = HeroAt(game, ++at, plan);
    ASSERT_TRUE(walking.walking && walking.shown);
    ASSERT_EQ(stopped.x, c.stop);
    ASSERT_FALSE(stopped.walking);
    ASSERT_EQ(GameEnding, 0);

    Replay replay(GameStart() + Key(FrameTick(2), c.key) + Shot(ShotTick(20), "walking") +
                  Shot(ShotTick(at), "stopped") + Quit(ShotTick(at) + 1));
    ASSERT_EQ(replay.Run().status, 0);
    const bool facingRight = std::string(c.key) == "right";
    EXPECT_TRUE(
        P().ShowsHeroine(replay.ShotNamed("walking.png"), walking.x, 105, true, facingRight));
    // Standing, facing the wall.
    EXPECT_TRUE(P().ShowsHeroine(replay.ShotNamed("stopped.png"), c.stop, 105, false, facingRight));
  }
}

TEST_F(PlayReplay, AFireballFliesFromBesideHerAndKills) {
  // The first throw that kills, facing right from the start position.
  int throwAt = 0, killAt = 0;
  ActorRecord victim{};
  for (int n = 49; n < 300 && killAt == 0; ++n) {
    SimulatedGame game;
    const std::vector<std::string> plan = KeysAt({{n, kKeySpace}});
    if (!game.RunTo(n, plan) || FireballOn == 0) continue;
    for (int k = n + 1; k < n + 60 && FireballOn == 1 && GameEnding == 0; ++k) {
      const std::array<ActorRecord, 32> before = MonsterTable;
      const int count = MonsterCount;
      game.RunTo(k, plan);
      if (MonsterCount >= count) continue;
      // The removed entry: the first one the compacted table skips.
      for (int i = 0, j = 0; i < count; ++i) {
        const bool kept = j < MonsterCount && MonsterTable[j].kind == before[i].kind &&
                          MonsterTable[j].y == before[i].y &&
                          std::abs(MonsterTable[j].x - before[i].x) <= 3;
        if (kept) {
          ++j;
        } else {
          victim = before[i];
          break;
        }
      }
      throwAt = n;
      killAt = k;
      break;
    }
  }
  ASSERT_GT(killAt, 0) << "no throw kills";
  Replay replay(GameStart() + Key(FrameTick(throwAt), "space") + Shot(ShotTick(throwAt), "thrown") +
                Shot(ShotTick(throwAt + 1), "flying") + Shot(ShotTick(killAt), "kill") +
                Shot(ShotTick(killAt + 1), "after") + Quit(ShotTick(killAt + 1) + 1));
  ASSERT_EQ(replay.Run().status, 0);
  // First drawn in the frame after the throw, just right of her.
  EXPECT_FALSE(Shows(replay.ShotNamed("thrown.png"), P().fireball, 160 + P().heroWait.width,
                     FieldRow(105 - P().fireball.height)));
  const testing::Shot flying = replay.ShotNamed("flying.png");
  EXPECT_TRUE(
      Shows(flying, P().fireball, 160 + P().heroWait.width, FieldRow(105 - P().fireball.height)));
  EXPECT_EQ(P().FilledMana(flying), 5);
  // Drawn in the frame that kills it, gone in the next.
  EXPECT_TRUE(P().ShowsMonster(replay.ShotNamed("kill.png"), victim)) << victim.x;
  ActorRecord moved = victim;
  moved.x = static_cast<std::int16_t>(victim.x + victim.step);
  EXPECT_FALSE(P().ShowsMonster(replay.ShotNamed("after.png"), victim));
  EXPECT_FALSE(P().ShowsMonster(replay.ShotNamed("after.png"), moved));
}

TEST_F(PlayReplay, HopsCostOneFromTheMiddleAndTwoBetweenTopAndBottom) {
  const std::vector<std::string> plan = KeysAt({{2, "1"}, {20, "3"}});
  SimulatedGame game;
  ASSERT_TRUE(game.RunTo(30, plan));
  ASSERT_EQ(Mana, 5);
  ASSERT_EQ(HeroY, 170);
  Replay replay(GameStart() + ScriptKeys(plan) + Shot(ShotTick(2), "f2") + Shot(ShotTick(3), "f3") +
                Shot(ShotTick(5), "f5") + Shot(ShotTick(6), "f6") + Shot(ShotTick(10), "f10") +
                Shot(ShotTick(11), "f11") + Shot(ShotTick(30), "f30") + Quit(ShotTick(30) + 1));
  ASSERT_EQ(replay.Run().status, 0);
  auto teleportAt = [&](const testing::Shot& shot, int heroY) {
    return Shows(shot, P().teleport, 160, FieldRow(heroY - P().teleport.height - 5));
  };
  // The key of frame 2 acts after that frame is drawn; the next frame shows
  // the mana paid and the effect over her old lane; she changes lane in its
  // third frame, and its eighth frame is the last one drawn.
  const testing::Shot f2 = replay.ShotNamed("f2.png");
  EXPECT_FALSE(teleportAt(f2, 105));
  EXPECT_EQ(P().FilledMana(f2), 8);
  const testing::Shot f3 = replay.ShotNamed("f3.png");
  EXPECT_TRUE(teleportAt(f3, 105));
  EXPECT_EQ(P().FilledMana(f3), 7);
  EXPECT_TRUE(teleportAt(replay.ShotNamed("f5.png"), 105));
  EXPECT_TRUE(teleportAt(replay.ShotNamed("f6.png"), 45));
  EXPECT_TRUE(teleportAt(replay.ShotNamed("f10.png"), 45));
  const testing::Shot f11 = replay.ShotNamed("f11.png");
  EXPECT_FALSE(teleportAt(f11, 45));
  EXPECT_TRUE(P().ShowsHeroine(f11, 160, 45, false, true));
  const testing::Shot f30 = replay.ShotNamed("f30.png");
  EXPECT_TRUE(P().ShowsHeroine(f30, 160, 170, false, true));
  EXPECT_EQ(P().FilledMana(f30), 5);
}

TEST_F(PlayReplay, EscShowsTheQuitPanelAndSpaceStartsAFreshMenu) {
  const int esc = 30;
  const int panel = ShotTick(esc);
  Replay replay(GameStart() + Key(FrameTick(2), "left") + Key(FrameTick(esc), "esc") +
                Shot(ShotTick(esc - 1), "before") + Shot(panel, "panel") + Key(panel + 1, "enter") +
                Key(panel + 2, "a") + Key(panel + 3, "f10") + Key(panel + 4, "esc") +
                Shot(panel + 6, "still") + Key(panel + 7, "space") + Shot(panel + 9, "menu") +
                Key(panel + 12, "enter") + Shot(panel + 13, "again") + Quit(panel + 14));
  ASSERT_EQ(replay.Run().status, 0);
  EXPECT_TRUE(P().ShowsHeroine(replay.ShotNamed("before.png"), 160 - 2 * 27, 105, true, false));
  const testing::Shot shot = replay.ShotNamed("panel.png");
  EXPECT_EQ(TextMismatches(shot, 155, FieldRow(65), TextLine(6), 19, 10), 0);
  EXPECT_EQ(TextMismatches(shot, 155, FieldRow(90), TextLine(2), 19, 10), 0);
  EXPECT_EQ(TextMismatches(shot, 155, FieldRow(100), TextLine(3), 19, 10), 0);
  EXPECT_TRUE(Shows(shot, P().heroWait, 90, FieldRow(65)));
  EXPECT_EQ(P().FilledHearts(shot), 3);
  EXPECT_TRUE(SameScreen(shot, replay.ShotNamed("still.png")));
  EXPECT_TRUE(ShowsFreshMenu(replay.ShotNamed("menu.png")));
  // The next game starts from the start values.
  const testing::Shot again = replay.ShotNamed("again.png");
  EXPECT_TRUE(P().ShowsHeroine(again, 160, 105, false, true));
  EXPECT_EQ(P().FilledMana(again), 8);
  EXPECT_EQ(P().FilledHearts(again), 3);
  EXPECT_EQ(P().FilledBonuses(again), 0);
}

TEST_F(PlayReplay, F10HoldsTheLastFrameAndItsEndingKeyDoesNothing) {
  const int pause = 20;
  const int resume = FrameTick(pause) + 8;
  Replay replay(GameStart() + Key(FrameTick(2), "left") + Key(FrameTick(pause), "f10") +
                Shot(ShotTick(pause), "paused") + Shot(ShotTick(pause) + 4, "paused_later") +
                Key(resume, "right") + Shot(resume + 1, "resumed") + Shot(resume + 5, "later") +
                Quit(resume + 6));
  ASSERT_EQ(replay.Run().status, 0);
  const testing::Shot paused = replay.ShotNamed("paused.png");
  EXPECT_TRUE(P().ShowsHeroine(paused, 160 - 2 * 18, 105, true, false));
  EXPECT_TRUE(SameScreen(paused, replay.ShotNamed("paused_later.png")));
  // The paused frame finishes its walk; the right arrow that ended the pause
  // did not turn her.
  EXPECT_TRUE(P().ShowsHeroine(replay.ShotNamed("resumed.png"), 160 - 2 * 19, 105, true, false));
  EXPECT_TRUE(P().ShowsHeroine(replay.ShotNamed("later.png"), 160 - 2 * 23, 105, true, false));
}

TEST_F(PlayReplay, ItemTwoRefillsManaEvery72Frames) {
  for (const int mode : {1, 0}) {
    SCOPED_TRACE(::testing::Message() << "play mode " << mode);
    const std::vector<std::string> plan = KeysAt({{2, kKeySpace}});
    SimulatedGame game(mode);
    ASSERT_TRUE(game.RunTo(72, plan));
    ASSERT_EQ(Mana, 6);
    ASSERT_TRUE(game.RunTo(120, plan));
    const int at120 = Mana;
    ASSERT_EQ(at120, mode == 1 ? 7 : 6);
    ASSERT_EQ(GameEnding, 0);
    // Item 2 is one step down the menu.
    const std::string start =
        mode == 1 ? GameStart()
                  : "1 key space\n" + Key(kEnterTick - 2, "down") + Key(kEnterTick, "enter");
    Replay replay(start + ScriptKeys(plan) + Shot(ShotTick(72), "f72") + Shot(ShotTick(73), "f73") +
                  Shot(ShotTick(121), "f121") + Quit(ShotTick(121) + 1));
    ASSERT_EQ(replay.Run().status, 0);
    EXPECT_EQ(P().FilledMana(replay.ShotNamed("f72.png")), 5);
    EXPECT_EQ(P().FilledMana(replay.ShotNamed("f73.png")), 6);
    EXPECT_EQ(P().FilledMana(replay.ShotNamed("f121.png")), at120);
  }
}

}  // namespace
}  // namespace beluna::testing
