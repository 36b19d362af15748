// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The play loop run in-process on the headless machine with the small
// pictures of the test world: the state after every frame and what the
// screen showed, for scripted keys and for state set by hand between frames.
#include "game/play_loop.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "game/actors.hpp"
#include "hosts/common/keys/key_names.hpp"
#include "hosts/common/replay/replay_script.hpp"
#include "platform/services/clock.hpp"
#include "platform/services/run.hpp"
#include "support/play_simulator.hpp"
#include "support/play_world.hpp"

namespace beluna::testing {
namespace {

// What one idle of the game saw: the state and the screen's pictures.
struct Seen {
  std::uint64_t tick = 0;
  int heroX = 0, heroY = 0, heroDX = 0, heroFacing = 0;
  int mana = 0, lives = 0, invuln = 0;
  int monsters = 0, bonuses = 0, bonusesTaken = 0, bonusesLeft = 0;
  int ending = 0, endDelay = 0, outcome = 0, teleport = 0, fireball = 0, fireballX = 0;
  int monsterPixels = 0, heroPixels = 0, walkPixels = 0, teleportPixels = 0, fireballPixels = 0;
  int bonusPixels = 0;
  bool panel = false;
  // The screen column of the heroine's edge column, -1 when not shown.
  int heroEdgeX = -1;
  // The leftmost screen column of her walking picture, -1 when not shown.
  int walkLeftX = -1;
};

// The headless machine that writes down each idle before the clock moves,
// and lets a test change the state as each tick begins.
class FrameLog : public HeadlessMachine {
 public:
  FrameLog(const std::string& script, std::function<void(std::uint64_t)> onTick)
      : HeadlessMachine(Options(script)), onTick_(std::move(onTick)) {}
  void Idle() override {
    seen.push_back(Look());
    HeadlessMachine::Idle();
    if (onTick_) onTick_(Tick());
  }
  std::vector<Seen> seen;

 private:
  static HeadlessOptions Options(const std::string& script) {
    HeadlessOptions options;
    options.script = ParseReplayScript(script);
    EXPECT_TRUE(options.script.ok()) << options.script.error;
    options.maxTicks = 4000;
    return options;
  }
  Seen Look() {
    Seen s;
    s.tick = Tick();
    s.heroX = HeroX, s.heroY = HeroY, s.heroDX = HeroDX, s.heroFacing = HeroFacing;
    s.mana = Mana, s.lives = Lives, s.invuln = InvulnFrames;
    s.monsters = MonsterCount, s.bonuses = BonusCount, s.bonusesTaken = BonusesTaken;
    s.bonusesLeft = BonusesLeft;
    s.ending = GameEnding, s.endDelay = EndDelay, s.outcome = Outcome, s.teleport = TeleportOn;
    s.fireball = FireballOn, s.fireballX = FireballX;
    const Screen& screen = TheScreen();
    for (int y = kFieldScreenY; y < kScreenHeight; ++y) {
      for (int x = 0; x < kScreenWidth; ++x) {
        const std::uint8_t v = screen.pixels[y * kScreenWidth + x];
        for (int kind = 1; kind <= 5; ++kind) s.monsterPixels += v == kMonsterColour[kind];
        s.heroPixels += v == kHeroColour;
        s.walkPixels += v == kWalkColour;
        if (v == kWalkColour && (s.walkLeftX < 0 || x < s.walkLeftX)) s.walkLeftX = x;
        s.teleportPixels += v == kTeleportColour;
        s.fireballPixels += v == kFireballColour;
        s.bonusPixels += v == kBonusColour;
        if (v == kEdge && s.heroEdgeX < 0) {
          const std::uint8_t right =
              x < kScreenWidth - 1 ? screen.pixels[y * kScreenWidth + x + 1] : 0;
          const std::uint8_t left = x > 0 ? screen.pixels[y * kScreenWidth + x - 1] : 0;
          if (right == kHeroColour || left == kHeroColour) s.heroEdgeX = x;
        }
      }
    }
    s.panel = screen.pixels[60 * kScreenWidth + 70] == 10 &&
              screen.pixels[150 * kScreenWidth + 250] == 10;
    return s;
  }
  std::function<void(std::uint64_t)> onTick_;
};

int g_playMode = 1;
std::uint64_t g_returnTick = 0;

// A game as the program starts one: the random numbers seeded from the clock.
void PlayOneGame() {
  SeedRandom(ReadClock().ToDouble());
  PlayMode = static_cast<std::int16_t>(g_playMode);
  PlayGame();
  g_returnTick = static_cast<HeadlessMachine&>(CurrentMachine()).Tick();
}

class PlayLoop : public PlayWorld {
 protected:
  void SetUp() override {
    PlayWorld::SetUp();
    CreateBlock(Backdrop, kFieldWidth, kFieldHeight, 0);
    g_returnTick = 0;
  }
  // Runs one game; the frame drawn in tick T is seen[T] (until a pause or
  // the end panel idles more than once a frame).
  int Run(const std::string& script, int playMode = 1,
          std::function<void(std::uint64_t)> onTick = {}) {
    g_playMode = playMode;
    log_ = std::make_unique<FrameLog>(script, std::move(onTick));
    const int status = RunProgram(*log_, &PlayOneGame);
    InstallMachine(&quiet_);
    return status;
  }
  const std::vector<Seen>& Seen_() const { return log_->seen; }
  // The state after frame n (from 1), when every frame idles once.
  const Seen& Frame(int n) const { return log_->seen.at(static_cast<std::size_t>(n - 1)); }

  std::unique_ptr<FrameLog> log_;
  HeadlessMachine quiet_{HeadlessOptions{}};
};

// Every frame builds both blocks afresh from the game state and puts them
// whole on the screen, the strip at row 0 and the field under it: a screen
// cleared between two frames of the same state shows the same frame again.
TEST_F(PlayLoop, EveryFramePutsTheStripAndTheFieldWhole) {
  CreateBlock(Backdrop, kFieldWidth, kFieldHeight, 5);
  for (int frame = 1; frame <= 2; ++frame) {
    SCOPED_TRACE(::testing::Message() << "frame " << frame);
    ClearScreen();
    ComposePlayFrame();
    ASSERT_EQ(SizeOf(PanelBuffer).width, 320);
    ASSERT_EQ(SizeOf(PanelBuffer).height, 20);
    ASSERT_EQ(SizeOf(ComposeBuffer).height, 180);
    EXPECT_EQ(StripAt(0, 0), 8);
    EXPECT_EQ(StripAt(122 + 1, 3), kHeartColour);
    EXPECT_EQ(FieldAt(0, 179), 5);
    EXPECT_EQ(FieldAt(HeroX + 1, HeroY - 1), kHeroColour);
    const auto& screen = TheScreen().pixels;
    const auto fieldStart = screen.begin() + kScreenWidth * kFieldScreenY;
    EXPECT_TRUE(std::equal(screen.begin(), fieldStart, Pixels(ConstBlock(PanelBuffer))));
    EXPECT_TRUE(std::equal(fieldStart, screen.end(), Pixels(ConstBlock(ComposeBuffer))));
  }
}

TEST_F(PlayLoop, AGameWithNoKeysIsLostInTheEnd) {
  ASSERT_EQ(Run("3900 quit"), 0);
  const std::vector<Seen>& seen = Seen_();
  // The start values show in the first frame.
  EXPECT_EQ(Frame(1).heroX, 160);
  EXPECT_EQ(Frame(1).heroY, 105);
  EXPECT_GT(Frame(1).heroPixels, 0);
  // First monster spawned in frame 48, first drawn in frame 49.
  EXPECT_EQ(Frame(47).monsters, 0);
  EXPECT_EQ(Frame(48).monsters, 1);
  EXPECT_EQ(Frame(48).monsterPixels, 0);
  EXPECT_GT(Frame(49).monsterPixels, 0);
  EXPECT_EQ(Frame(96).monsters, 2);
  // First bonus in frame 64.
  EXPECT_EQ(Frame(63).bonuses, 0);
  EXPECT_EQ(Frame(64).bonuses, 1);
  EXPECT_EQ(Frame(64).bonusesLeft, 14);
  EXPECT_GT(Frame(65).bonusPixels, 0);
  // The third hit decides the game; mana stays full all along.
  std::size_t decided = 0;
  while (decided < seen.size() && seen[decided].ending == 0) {
    EXPECT_EQ(seen[decided].mana, 8);
    ++decided;
  }
  ASSERT_LT(decided, seen.size());
  const int f = static_cast<int>(decided) + 1;  // the deciding frame
  EXPECT_EQ(Frame(f).lives, 0);
  EXPECT_EQ(Frame(f).outcome, 0);
  EXPECT_EQ(Frame(f - 1).lives, 1);
  // The end delay starts in the third frame after, and the loop ends 30
  // frames later, that one included: then the lost panel waits for Space.
  EXPECT_EQ(Frame(f + 2).endDelay, 0);
  EXPECT_EQ(Frame(f + 3).endDelay, 29);
  // She blinks after the hit (shown in frame f + 1, not in f + 2 and f + 3)
  // and is gone once the delay runs, when she would be shown again.
  EXPECT_GT(Frame(f + 1).heroPixels, 0);
  EXPECT_EQ(Frame(f + 4).heroPixels, 0);
  EXPECT_EQ(Frame(f + 5).heroPixels, 0);
  EXPECT_FALSE(Frame(f + 31).panel);
  EXPECT_EQ(Frame(f + 31).endDelay, 1);
  EXPECT_TRUE(Frame(f + 32).panel);
  EXPECT_EQ(Frame(f + 32).endDelay, 0);
  EXPECT_EQ(g_returnTick, 0u);  // still waiting for Space at the quit
}

TEST_F(PlayLoop, ManaRefillsEvery48FramesInMode1And72InMode0) {
  struct Case {
    int mode;
    std::vector<int> refills;
  };
  for (const Case& c : {Case{1, {72, 120, 168, 216}}, Case{0, {72, 144, 216, 288}}}) {
    // Two throws take mana from 8 to 2 in frames 1 and 11; the monsters are
    // taken away as each tick begins so that nothing ends the game.
    auto noMonsters = [](std::uint64_t) { MonsterCount = 0; };
    ASSERT_EQ(Run("0 key space\n10 key space\n300 quit\n", c.mode, noMonsters), 0);
    SCOPED_TRACE(::testing::Message() << "play mode " << c.mode);
    EXPECT_EQ(Frame(1).mana, 5);
    EXPECT_EQ(Frame(11).mana, 2);
    int mana = 2;
    for (int frame : c.refills) {
      EXPECT_EQ(Frame(frame - 1).mana, mana) << frame;
      EXPECT_EQ(Frame(frame).mana, ++mana) << frame;
    }
  }
}

TEST_F(PlayLoop, WalkingStopsAtTheWalls) {
  struct Case {
    const char* key;
    int heroWidth;
    int stop;
  };
  const Case cases[] = {
      {"left", kHeroWidth, 10},
      {"right", 20, 290},
      {"right", 21, 290},  // the first even x at or beyond 310 - width
      {"right", 23, 288},
  };
  for (const Case& c : cases) {
    HeroWaitImage.width = static_cast<std::int16_t>(c.heroWidth);
    ASSERT_EQ(Run(std::string("0 key ") + c.key + "\n100 quit\n"), 0);
    SCOPED_TRACE(::testing::Message() << c.key << " with width " << c.heroWidth);
    const int dx = std::string(c.key) == "left" ? -2 : 2;
    EXPECT_EQ(Frame(1).heroX, 160 + dx);
    EXPECT_EQ(Frame(1).heroDX, dx);
    const int frames = (c.stop - 160) / dx;
    EXPECT_EQ(Frame(frames).heroX, c.stop);
    EXPECT_EQ(Frame(frames + 1).heroX, c.stop);
    EXPECT_EQ(Frame(frames + 1).heroDX, 0);
    EXPECT_EQ(Frame(90).heroX, c.stop);
    // Walking she shows her walking strip; stopped, her standing picture,
    // facing the wall (mirrored when she faces left).
    EXPECT_GT(Frame(frames - 1).walkPixels, 0);
    EXPECT_EQ(Frame(frames - 1).heroPixels, 0);
    EXPECT_GT(Frame(frames + 2).heroPixels, 0);
    EXPECT_EQ(Frame(frames + 2).heroEdgeX, dx < 0 ? c.stop + c.heroWidth - 1 : c.stop);
  }
}

TEST_F(PlayLoop, OneKeyActsPerFrameAndUnknownKeysDoNothing) {
  // Left and right wait together: left acts, right is thrown away. A later
  // "a", Enter and "4" change nothing; the down arrow stops her.
  ASSERT_EQ(Run("4 key left\n4 key right\n4 key space\n10 key a\n11 key enter\n12 key 4\n"
                "20 key down\n40 quit\n"),
            0);
  EXPECT_EQ(Frame(5).heroDX, -2);
  EXPECT_EQ(Frame(5).heroFacing, -1);
  EXPECT_EQ(Frame(6).heroDX, -2);
  EXPECT_EQ(Frame(6).mana, 8);  // the space was discarded too
  EXPECT_EQ(Frame(20).heroX, 160 - 2 * 16);
  EXPECT_EQ(Frame(21).heroDX, 0);
  EXPECT_EQ(Frame(21).heroX, 160 - 2 * 16);
  EXPECT_EQ(Frame(30).heroX, 160 - 2 * 16);
}

TEST_F(PlayLoop, F10PausesWithTheLastFrameShownAndItsEndingKeyDoesNothing) {
  // Walk left, pause in frame 11, and end the pause with a right arrow in
  // tick 20: she keeps walking left and the frame goes on.
  ASSERT_EQ(Run("0 key left\n10 key f10\n20 key right\n80 quit\n"), 0);
  const std::vector<Seen>& seen = Seen_();
  EXPECT_EQ(seen.at(9).heroX, 160 - 2 * 10);
  // Frame 11, drawn with her at 140 (mirrored, so her picture starts there),
  // stays on the screen through the pause, and she has not walked on: the
  // pause comes before the walk of its frame.
  for (std::size_t i = 10; i < 20; ++i) {
    EXPECT_EQ(seen[i].walkLeftX, 160 - 2 * 10) << "paused idle " << i;
    EXPECT_EQ(seen[i].heroX, 160 - 2 * 10) << "paused idle " << i;
    EXPECT_EQ(seen[i].tick, i);
  }
  // The frame of the pause finishes with the walk; the next frame follows at
  // once, in the tick whose key ended the pause.
  EXPECT_EQ(seen.at(20).tick, 20u);
  EXPECT_EQ(seen.at(20).heroX, 160 - 2 * 12);
  EXPECT_EQ(seen.at(20).heroDX, -2);
  EXPECT_EQ(seen.at(20).heroFacing, -1);
  // Paused ticks are not frames: after the pause frame n is seen[n + 8],
  // and the first monster still comes in frame 48.
  std::size_t firstMonster = 0;
  while (seen.at(firstMonster).monsters == 0) ++firstMonster;
  EXPECT_EQ(firstMonster, 48u + 8u);
}

TEST_F(PlayLoop, EscQuitsAtOnceAndOnlySpaceLeavesThePanel) {
  ASSERT_EQ(Run("0 key left\n30 key esc\n35 key enter\n36 key a\n37 key esc\n40 key space\n"
                "60 quit\n"),
            0);
  const std::vector<Seen>& seen = Seen_();
  // Frame 31 (tick 30) quits before its walk: she stopped after frame 30.
  EXPECT_EQ(seen.at(29).heroX, 160 - 2 * 30);
  EXPECT_FALSE(seen.at(29).panel);
  EXPECT_TRUE(seen.at(30).panel);
  EXPECT_EQ(seen.at(30).outcome, 2);
  EXPECT_EQ(seen.at(30).heroX, 160 - 2 * 30);
  for (std::size_t i = 30; i < 40; ++i) EXPECT_TRUE(seen[i].panel) << i;
  EXPECT_EQ(g_returnTick, 40u);
}

TEST_F(PlayLoop, AHopMovesHerInTheThirdFrameAndTheEffectShowsForEightFrames) {
  // Key 1 in frame 3 (cost 1), then key 3 once she is on lane 1 (cost 2).
  ASSERT_EQ(Run("2 key 1\n20 key 3\n40 quit\n"), 0);
  EXPECT_EQ(Frame(3).mana, 7);
  EXPECT_EQ(Frame(3).teleport, 1);
  EXPECT_EQ(Frame(3).teleportPixels, 0);
  for (int f = 4; f <= 11; ++f) EXPECT_GT(Frame(f).teleportPixels, 0) << f;
  EXPECT_EQ(Frame(11).teleport, 0);
  EXPECT_EQ(Frame(12).teleportPixels, 0);
  EXPECT_EQ(Frame(5).heroY, 105);
  EXPECT_EQ(Frame(6).heroY, 45);
  EXPECT_EQ(Frame(21).mana, 5);
  EXPECT_EQ(Frame(24).heroY, 170);
}

TEST_F(PlayLoop, AFireballIsDrawnFirstWhereItStartsAndKillsOnItsLane) {
  // Two monsters on her lane to the right, one on lane 1, set as tick 1 begins.
  auto place = [](std::uint64_t tick) {
    if (tick != 1) return;
    MonsterTable[0] = {250, 105, 1, 0, 1};
    MonsterTable[1] = {280, 105, -1, 0, 2};
    MonsterTable[2] = {250, 45, 1, 0, 1};
    MonsterCount = 3;
  };
  ASSERT_EQ(Run("1 key space\n60 quit\n", 1, place), 0);
  EXPECT_EQ(Frame(2).mana, 5);
  EXPECT_EQ(Frame(2).fireballPixels, 0);
  EXPECT_EQ(Frame(2).fireballX, 160 + kHeroWidth);
  EXPECT_GT(Frame(3).fireballPixels, 0);
  int killed = 0;
  for (int f = 3; f < 40; ++f) {
    if (Frame(f).monsters < Frame(f - 1).monsters)
      killed += Frame(f - 1).monsters - Frame(f).monsters;
  }
  EXPECT_EQ(killed, 2);
  EXPECT_EQ(Frame(40).monsters, 1);
  EXPECT_EQ(MonsterTable[0].y, 45);
  EXPECT_EQ(Frame(40).fireball, 0);
}

TEST_F(PlayLoop, EndingKeysAreDiscardedEscTooAndTheWonPanelFollows) {
  // As tick 10 begins, a fifteenth bonus lies under her.
  auto win = [](std::uint64_t tick) {
    if (tick != 10) return;
    BonusesTaken = 14;
    BonusTable[0] = {165, 105, 0, 0, 0};
    BonusCount = 1;
  };
  ASSERT_EQ(Run("12 key esc\n13 key left\n14 key 1\n15 key space\n30 key esc\n100 key space\n"
                "120 quit\n",
                1, win),
            0);
  EXPECT_EQ(Frame(11).bonusesTaken, 15);
  EXPECT_EQ(Frame(11).ending, 1);
  EXPECT_EQ(Frame(11).outcome, 1);
  for (int f = 12; f <= 41; ++f) {
    EXPECT_EQ(Frame(f).heroX, 160) << f;
    EXPECT_EQ(Frame(f).mana, 8) << f;
    EXPECT_EQ(Frame(f).outcome, 1) << f;
  }
  EXPECT_EQ(Frame(13).endDelay, 0);
  EXPECT_EQ(Frame(14).endDelay, 29);
  EXPECT_GT(Frame(14).heroPixels, 0);
  EXPECT_EQ(Frame(15).heroPixels, 0);
  EXPECT_FALSE(Frame(42).panel);
  EXPECT_TRUE(Frame(43).panel);
  EXPECT_EQ(g_returnTick, 100u);
}

TEST_F(PlayLoop, ABlinkAfterAHitShowsTwoFramesAndHidesTwo) {
  auto hit = [](std::uint64_t tick) {
    if (tick != 5) return;
    MonsterTable[0] = {170, 105, 0, 0, 1};
    MonsterCount = 1;
  };
  ASSERT_EQ(Run("40 quit\n", 1, hit), 0);
  EXPECT_EQ(Frame(6).lives, 2);
  EXPECT_EQ(Frame(6).invuln, 24);
  // Frames 7 to 14 draw her with 24 down to 17 frames left: shown at 24,
  // then two hidden and two shown.
  const int shown[] = {1, 0, 0, 1, 1, 0, 0, 1};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(Frame(7 + i).heroPixels > 0, shown[i] == 1) << 7 + i;
}

// Whatever the keys, the game never fails and always lets Space back out
// once it has ended.
TEST_F(PlayLoop, ArbitraryKeysNeverBreakTheGame) {
  const char* const names[] = {"left",  "right", "up",    "down", "1", "2", "3", "4",
                               "space", "f10",   "enter", "a",    "Z", "0", "~"};
  for (unsigned seed : {1u, 2u, 3u, 4u}) {
    std::mt19937 rng(seed);
    std::string script;
    for (int tick = 0; tick < 1500; ++tick) {
      const int keys = static_cast<int>(rng() % 3);
      for (int k = 0; k < keys; ++k)
        script += std::to_string(tick) + " key " + names[rng() % 15] + "\n";
      if (rng() % 400 == 0) script += std::to_string(tick) + " key esc\n";
    }
    // Then a space every tick: the pause, the ending and the panel all give way.
    for (int tick = 1500; tick < 1700; ++tick) script += std::to_string(tick) + " key space\n";
    script += "1800 quit\n";
    ASSERT_EQ(Run(script), 0) << "seed " << seed;
    EXPECT_GT(g_returnTick, 0u) << "seed " << seed;
    EXPECT_LE(MonsterCount, 15);
    EXPECT_LE(BonusCount, 15);
  }
}

// The planner's simulator runs the game's own frame step without the loop
// around it; given the loop's keys it must follow the loop frame by frame,
// or the replays it plans go astray.
TEST_F(PlayLoop, TheSimulatorFollowsTheLoop) {
  const char* const names[] = {"left", "right", "up", "1", "2", "3", "space", "a"};
  std::mt19937 rng(7);
  std::vector<std::string> keys(700);
  std::string script;
  for (std::size_t n = 0; n < keys.size(); ++n) {
    if (rng() % 6 != 0) continue;
    keys[n] = names[rng() % 8];
    script += std::to_string(n) + " key " + keys[n] + "\n";
  }
  script += std::to_string(keys.size()) + " quit\n";
  const SpriteRecord teleport = TeleportStrip;
  ASSERT_EQ(Run(script), 0);
  TeleportStrip = teleport;
  PlaySimulator sim;
  sim.Start(ClockValueAt(TicksAtTime(12 * 3600 * 1000LL)), 1);
  for (std::size_t n = 0; n < keys.size(); ++n) {
    const std::string key = keys[n].empty() ? "" : KeyFromName(keys[n]).value();
    const bool goesOn = sim.Frame(key);
    const Seen& real = Seen_().at(n);
    ASSERT_EQ(HeroX, real.heroX) << "frame " << n + 1;
    ASSERT_EQ(HeroY, real.heroY) << "frame " << n + 1;
    ASSERT_EQ(Mana, real.mana) << "frame " << n + 1;
    ASSERT_EQ(Lives, real.lives) << "frame " << n + 1;
    ASSERT_EQ(MonsterCount, real.monsters) << "frame " << n + 1;
    ASSERT_EQ(BonusesTaken, real.bonusesTaken) << "frame " << n + 1;
    ASSERT_EQ(EndDelay, real.endDelay) << "frame " << n + 1;
    if (!goesOn) break;
  }
}

}  // namespace
}  // namespace beluna::testing
