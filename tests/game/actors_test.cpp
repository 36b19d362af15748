// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The actors, operation by operation, on a hand-set game state: overlaps,
// spawns and their draws, the mana-paid actions and their refusals, hits,
// kills and collections, compaction, the teleport sequence, and the draws.
#include "game/actors.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "support/play_world.hpp"

namespace beluna::testing {
namespace {

using Actors = PlayWorld;

TEST(Overlaps, ClosedRangesTouchingEdgesOverlap) {
  struct Case {
    int ax, aw, bx, bw, expected;
  };
  const Case cases[] = {
      {0, 10, 10, 5, 1},                         // a's right edge on b's left edge
      {0, 10, 11, 5, 0},                         // one pixel apart
      {20, 5, 10, 10, 1},                        // b's right edge on a's left edge
      {21, 5, 10, 10, 0},   {0, 100, 40, 5, 1},  // b inside a
      {40, 5, 0, 100, 1},                        // a inside b
      {5, 0, 5, 0, 1},                           // two points at the same place
      {-20, 10, -10, 3, 1},                      // left of the field
      {-20, 9, -10, 3, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Overlaps(c.ax, c.aw, c.bx, c.bw), c.expected)
        << c.ax << " " << c.aw << " " << c.bx << " " << c.bw;
  }
}

TEST_F(Actors, SpawnMonsterTakesLaneKindAndSideInThatOrder) {
  struct Case {
    int laneDraw, kindDraw;  // draws of 3 and 5
    int sideDraw;            // draw of 2, -1 when none is made
    int heroX;
    int expectedX, expectedStep;
  };
  // MonsterSpeed is 1, 2, 3, 1, 2 for kinds 1 to 5; the heroine is on lane 2.
  const Case cases[] = {
      {0, 0, 0, 160, 5, 1},      // lane 1, kind 1, from the left
      {2, 2, 1, 160, 260, -3},   // lane 3, kind 3, from the right
      {0, 4, 1, 300, 260, -2},   // another lane: the draw decides, not her place
      {1, 1, -1, 160, 260, -2},  // her lane with HeroX 160: from the right
      {1, 3, -1, 161, 5, 1},     // her lane, right of the middle: from the left
      {1, 4, -1, 10, 260, -2},   // her lane, at the left wall: from the right
  };
  for (const Case& c : cases) {
    std::vector<int> sizes = {3, 5};
    std::vector<int> draws = {c.laneDraw, c.kindDraw};
    if (c.sideDraw >= 0) {
      sizes.push_back(2);
      draws.push_back(c.sideDraw);
    }
    const std::uint32_t k = SeedGiving(sizes, draws);
    UseSeed(k);
    HeroX = static_cast<std::int16_t>(c.heroX);
    ActorRecord entry{1, 2, 3, 1, 4};
    SpawnMonster(entry);
    EXPECT_EQ(entry.y, LaneY[c.laneDraw + 1]);
    EXPECT_EQ(entry.kind, c.kindDraw + 1);
    EXPECT_EQ(entry.x, c.expectedX);
    EXPECT_EQ(entry.step, c.expectedStep);
    EXPECT_EQ(entry.flag, 0);
    // The next value is the first one the spawn did not use.
    const std::vector<Single> values = ValuesOfSeed(k, static_cast<int>(sizes.size()) + 1);
    EXPECT_EQ(NextRandom(), values.back()) << "draws made: " << sizes.size();
  }
}

TEST_F(Actors, SpawnBonusDrawsLaneThenXFrom5To284) {
  struct Case {
    int laneDraw, xDraw;
  };
  for (const Case& c : {Case{0, 0}, Case{2, 279}, Case{1, 140}}) {
    const std::uint32_t k = SeedGiving({3, 280}, {c.laneDraw, c.xDraw});
    UseSeed(k);
    ActorRecord entry{0, 0, 7, 1, 3};
    SpawnBonus(entry);
    EXPECT_EQ(entry.y, LaneY[c.laneDraw + 1]);
    EXPECT_EQ(entry.x, c.xDraw + 5);
    EXPECT_EQ(entry.flag, 0);
    // Step and kind are left alone.
    EXPECT_EQ(entry.step, 7);
    EXPECT_EQ(entry.kind, 3);
    EXPECT_EQ(NextRandom(), ValuesOfSeed(k, 3).back());
  }
}

TEST_F(Actors, HopCostsFromEachLane) {
  struct Case {
    int from, to;  // lanes
    int mana;
    int manaAfter;  // equal to mana when refused
  };
  const Case cases[] = {
      {2, 1, 8, 7},
      {2, 3, 8, 7},
      {1, 2, 1, 0},
      {3, 2, 1, 0},
      {1, 3, 2, 0},
      {3, 1, 8, 6},
      // Refused: the current lane, or too little mana.
      {2, 2, 8, 8},
      {1, 1, 8, 8},
      {1, 3, 1, 1},
      {3, 1, 1, 1},
      {2, 1, 0, 0},
      {2, 3, 0, 0},
  };
  for (const Case& c : cases) {
    StartValues();
    CuesPlayed();
    HeroY = LaneY[c.from];
    Mana = static_cast<std::int16_t>(c.mana);
    HopTargetY = 0;
    TeleportStrip.currentFrame = 5;
    HopToLane(LaneY[c.to]);
    const bool hops = c.manaAfter != c.mana;
    SCOPED_TRACE(::testing::Message() << "lane " << c.from << " to " << c.to << " with " << c.mana);
    EXPECT_EQ(Mana, c.manaAfter);
    EXPECT_EQ(TeleportOn, hops ? 1 : 0);
    EXPECT_EQ(HopTargetY, hops ? LaneY[c.to] : 0);
    EXPECT_EQ(TeleportStrip.currentFrame, hops ? 0 : 5);
    EXPECT_EQ(CuesPlayed(), hops ? std::vector<int>{4} : std::vector<int>{});
    // She stays on her lane until the effect moves her.
    EXPECT_EQ(HeroY, LaneY[c.from]);
  }
}

TEST_F(Actors, InvulnerableHeroineCannotHopOrThrow) {
  InvulnFrames = 1;
  HopToLane(LaneY[1]);
  ThrowFireball(1);
  EXPECT_EQ(Mana, 8);
  EXPECT_EQ(TeleportOn, 0);
  EXPECT_EQ(FireballOn, 0);
  EXPECT_TRUE(CuesPlayed().empty());
}

TEST_F(Actors, HopDuringTheEffectRestartsItTowardsTheNewTarget) {
  HopToLane(LaneY[1]);
  StepTeleport();
  StepTeleport();
  ASSERT_EQ(TeleportStrip.currentFrame, 2);
  HopToLane(LaneY[3]);
  EXPECT_EQ(TeleportStrip.currentFrame, 0);
  EXPECT_EQ(HopTargetY, LaneY[3]);
  EXPECT_EQ(Mana, 6);  // two hops from the middle lane
  for (int i = 0; i < 3; ++i) StepTeleport();
  EXPECT_EQ(HeroY, LaneY[3]);
}

TEST_F(Actors, ThrowCostsThreeAndStartsBesideHer) {
  struct Case {
    int mana, facing, heroX;
    bool thrown;
    int x, dx;
  };
  const Case cases[] = {
      {3, 1, 100, true, 100 + kHeroWidth, 6},
      {8, -1, 100, true, 100 - kFireballWidth, -6},
      {3, -1, 10, true, 10 - kFireballWidth, -6},   // at the left wall: starts left of 0
      {8, 0, 100, true, 100 - kFireballWidth, -6},  // anything but > 0 throws left
      {2, 1, 100, false, 0, 0},
      {0, -1, 100, false, 0, 0},
  };
  for (const Case& c : cases) {
    StartValues();
    CuesPlayed();
    Mana = static_cast<std::int16_t>(c.mana);
    HeroX = static_cast<std::int16_t>(c.heroX);
    HeroY = LaneY[3];
    FireballX = FireballDX = FireballY = 0;
    ThrowFireball(c.facing);
    SCOPED_TRACE(::testing::Message() << "mana " << c.mana << " facing " << c.facing);
    EXPECT_EQ(FireballOn, c.thrown ? 1 : 0);
    EXPECT_EQ(Mana, c.thrown ? c.mana - 3 : c.mana);
    EXPECT_EQ(CuesPlayed(), c.thrown ? std::vector<int>{2} : std::vector<int>{});
    EXPECT_EQ(FireballX, c.x);
    EXPECT_EQ(FireballDX, c.dx);
    EXPECT_EQ(FireballY, c.thrown ? LaneY[3] : 0);
  }
}

TEST_F(Actors, AThrowReplacesTheFlyingFireball) {
  ThrowFireball(1);
  for (int i = 0; i < 5; ++i) MoveFireball();
  HeroX = 50;
  ThrowFireball(-1);
  EXPECT_EQ(FireballX, 50 - kFireballWidth);
  EXPECT_EQ(FireballDX, -6);
  EXPECT_EQ(Mana, 2);
}

TEST_F(Actors, FireballStopsWhenItLeavesTheField) {
  struct Case {
    int x, dx;
    int on;
  };
  const Case cases[] = {
      {6, -6, 1},
      {5, -6, 0},  // x 0 is still on, -1 is off
      {kFieldWidth - kFireballWidth - 6, 6, 1},
      {kFieldWidth - kFireballWidth - 5, 6, 0},
  };
  for (const Case& c : cases) {
    FireballOn = 1;
    FireballX = static_cast<std::int16_t>(c.x);
    FireballDX = static_cast<std::int16_t>(c.dx);
    MoveFireball();
    EXPECT_EQ(FireballX, c.x + c.dx);
    EXPECT_EQ(FireballOn, c.on) << c.x << " " << c.dx;
  }
}

TEST_F(Actors, CompactTableKeepsTheOrderOfTheRest) {
  struct Case {
    std::vector<int> flags;
    std::vector<int> left;  // x of the entries that remain
  };
  const Case cases[] = {
      {{}, {}},         {{0, 0, 0}, {0, 1, 2}}, {{1, 1, 1}, {}}, {{1, 0, 1, 1, 0}, {1, 4}},
      {{0, 1, 1}, {0}}, {{1, 1, 0, 0}, {2, 3}},
  };
  for (const Case& c : cases) {
    std::array<ActorRecord, 32> table{};
    for (std::size_t i = 0; i < table.size(); ++i) table[i].x = static_cast<std::int16_t>(i);
    for (std::size_t i = 0; i < c.flags.size(); ++i)
      table[i].flag = static_cast<std::int16_t>(c.flags[i]);
    // An entry beyond the count is never looked at, flagged or not.
    table[c.flags.size()].flag = 1;
    std::int16_t count = static_cast<std::int16_t>(c.flags.size());
    CompactTable(table, count);
    ASSERT_EQ(count, static_cast<int>(c.left.size()));
    for (std::size_t i = 0; i < c.left.size(); ++i) {
      EXPECT_EQ(table[i].x, c.left[i]);
      EXPECT_EQ(table[i].flag, 0);
    }
  }
}

TEST_F(Actors, CompactTableNeverLooksBeyondTheTable) {
  std::array<ActorRecord, 32> table{};
  table[31].flag = 1;
  std::int16_t count = 40;
  CompactTable(table, count);
  EXPECT_EQ(count, 31);
}

// HeroY after each StepTeleport call, and whether the effect still plays.
struct TeleportStep {
  int heroY;
  int on;
  int endDelay;
};

std::vector<TeleportStep> RunTeleport() {
  std::vector<TeleportStep> steps;
  while (TeleportOn == 1 && steps.size() < 20) {
    StepTeleport();
    steps.push_back({HeroY, TeleportOn, EndDelay});
  }
  return steps;
}

TEST_F(Actors, TeleportMovesHerInTheThirdStepAndEndsInTheEighth) {
  HopToLane(LaneY[1]);
  const std::vector<TeleportStep> steps = RunTeleport();
  ASSERT_EQ(steps.size(), 8u);
  for (std::size_t i = 0; i < steps.size(); ++i) {
    EXPECT_EQ(steps[i].heroY, i < 2 ? LaneY[2] : LaneY[1]) << "step " << i + 1;
    EXPECT_EQ(steps[i].on, i < 7 ? 1 : 0) << "step " << i + 1;
    EXPECT_EQ(steps[i].endDelay, 0);
  }
}

TEST_F(Actors, AnEndingTeleportStartsTheEndDelayInsteadOfTheHop) {
  HopToLane(LaneY[3]);
  StepTeleport();
  EndGame(1);
  EXPECT_EQ(CuesPlayed(), (std::vector<int>{4, 4}));
  EXPECT_EQ(Outcome, 1);
  EXPECT_EQ(GameEnding, 1);
  EXPECT_EQ(TeleportStrip.currentFrame, 0);
  const std::vector<TeleportStep> steps = RunTeleport();
  ASSERT_EQ(steps.size(), 8u);
  for (std::size_t i = 0; i < steps.size(); ++i) {
    EXPECT_EQ(steps[i].heroY, LaneY[2]) << "step " << i + 1;
    EXPECT_EQ(steps[i].endDelay, i < 2 ? 0 : 30) << "step " << i + 1;
  }
}

ActorRecord Monster(int x, int y, int step, int kind) {
  return {static_cast<std::int16_t>(x), static_cast<std::int16_t>(y),
          static_cast<std::int16_t>(step), 0, static_cast<std::int16_t>(kind)};
}

TEST_F(Actors, MonstersTurnAtTheirTurningPoints) {
  struct Case {
    int x, step, kind;
    int x2, step2;
  };
  const Case cases[] = {
      {11, -1, 1, 10, -1},  // 10 is not below 10
      {10, -1, 1, 9, 1},
      {12, -3, 3, 9, 3},
      {310 - kMonsterWidth[4] - 1, 1, 4, 310 - kMonsterWidth[4], 1},
      {310 - kMonsterWidth[4], 1, 4, 310 - kMonsterWidth[4] + 1, -1},
      {260, -2, 5, 258, -2},  // entering from the right walks in
  };
  for (const Case& c : cases) {
    MonsterTable[0] = Monster(c.x, LaneY[1], c.step, c.kind);
    MonsterCount = 1;
    UpdateMonsters();
    EXPECT_EQ(MonsterTable[0].x, c.x2) << c.x << " " << c.step;
    EXPECT_EQ(MonsterTable[0].step, c.step2) << c.x << " " << c.step;
  }
}

TEST_F(Actors, AMonsterTouchingHerEdgeHitsHerOnce) {
  // Walking left from x 181 to 180 = HeroX + her width: touching.
  HeroX = 160;
  MonsterTable[0] = Monster(181, LaneY[2], -1, 1);
  MonsterTable[1] = Monster(150, LaneY[2], 1, 1);
  MonsterCount = 2;
  UpdateMonsters();
  EXPECT_EQ(Lives, 2);
  EXPECT_EQ(InvulnFrames, 24);
  EXPECT_EQ(CuesPlayed(), std::vector<int>{5});
  EXPECT_EQ(MonsterTable[0].flag, 0);  // touching does not remove it
}

TEST_F(Actors, NoHitWhileInvulnerableOnAnotherLaneOrOnceDecided) {
  MonsterTable[0] = Monster(160, LaneY[2], 1, 1);
  MonsterCount = 1;
  InvulnFrames = 3;
  UpdateMonsters();
  InvulnFrames = 0;
  HeroY = LaneY[1];
  UpdateMonsters();
  HeroY = LaneY[2];
  GameEnding = 1;
  UpdateMonsters();
  EXPECT_EQ(Lives, 3);
  EXPECT_TRUE(CuesPlayed().empty());
}

TEST_F(Actors, TheLastLifeEndsTheGameLost) {
  Lives = 1;
  MonsterTable[0] = Monster(160, LaneY[2], 1, 1);
  MonsterCount = 1;
  UpdateMonsters();
  EXPECT_EQ(Lives, 0);
  EXPECT_EQ(GameEnding, 1);
  EXPECT_EQ(Outcome, 0);
  EXPECT_EQ(TeleportOn, 1);
  EXPECT_EQ(CuesPlayed(), std::vector<int>{4});
}

TEST_F(Actors, TheFireballKillsEveryMonsterItMeetsOnItsLane) {
  FireballOn = 1;
  FireballY = LaneY[3];
  FireballX = 100;
  MonsterTable[0] = Monster(100 + kFireballWidth - 1, LaneY[3], 1, 1);     // reaches its right edge
  MonsterTable[1] = Monster(100 - kMonsterWidth[2] + 2, LaneY[3], -2, 2);  // to its left edge
  MonsterTable[2] = Monster(100, LaneY[2], 1, 1);                          // another lane
  MonsterTable[3] = Monster(100 + kFireballWidth + 2, LaneY[3], 1, 1);     // just beyond
  MonsterCount = 4;
  UpdateMonsters();
  EXPECT_EQ(MonsterTable[0].flag, 1);
  EXPECT_EQ(MonsterTable[1].flag, 1);
  EXPECT_EQ(MonsterTable[2].flag, 0);
  EXPECT_EQ(MonsterTable[3].flag, 0);
  EXPECT_EQ(FireballOn, 1);           // it flies on
  EXPECT_TRUE(CuesPlayed().empty());  // a kill makes no sound
  CompactTable(MonsterTable, MonsterCount);
  EXPECT_EQ(MonsterCount, 2);
}

TEST_F(Actors, BonusesAreCollectedAtTouchingEdgesUnlessInvulnerable) {
  BonusTable[0] = {static_cast<std::int16_t>(160 - kBonusWidth), LaneY[2], 0, 0, 0};  // touching
  BonusTable[1] = {static_cast<std::int16_t>(160 + kHeroWidth + 1), LaneY[2], 0, 0, 0};
  BonusTable[2] = {170, LaneY[1], 0, 0, 0};
  BonusCount = 3;
  InvulnFrames = 1;
  CollectBonuses();
  EXPECT_EQ(BonusesTaken, 0);
  InvulnFrames = 0;
  CollectBonuses();
  EXPECT_EQ(BonusesTaken, 1);
  EXPECT_EQ(BonusTable[0].flag, 1);
  EXPECT_EQ(BonusTable[1].flag, 0);
  EXPECT_EQ(BonusTable[2].flag, 0);
  EXPECT_EQ(CuesPlayed(), std::vector<int>{1});
  EXPECT_EQ(GameEnding, 0);
}

TEST_F(Actors, TheFifteenthBonusWins) {
  BonusesTaken = 14;
  BonusTable[0] = {165, LaneY[2], 0, 0, 0};
  BonusCount = 1;
  CollectBonuses();
  EXPECT_EQ(BonusesTaken, 15);
  EXPECT_EQ(GameEnding, 1);
  EXPECT_EQ(Outcome, 1);
  EXPECT_EQ(TeleportOn, 1);
  EXPECT_EQ(CuesPlayed(), (std::vector<int>{1, 4}));
}

TEST_F(Actors, AnimateActorsStepsMonstersFireballAndWalkButNotTheTeleport) {
  for (int i = 0; i < 2; ++i) AnimateActors();  // rate 9: a new frame every second step
  for (int kind = 1; kind <= 5; ++kind) EXPECT_EQ(MonsterStrip[kind].currentFrame, 1);
  EXPECT_EQ(FireballStrip.currentFrame, 1);
  EXPECT_EQ(HeroWalkStrip.currentFrame, 1);
  EXPECT_EQ(TeleportStrip.currentFrame, 0);
}

TEST_F(Actors, MonstersWalkingLeftOrStandingAreDrawnMirrored) {
  ClearField();
  MonsterTable[0] = Monster(20, LaneY[1], 1, 1);
  MonsterTable[1] = Monster(100, LaneY[1], -1, 1);
  MonsterTable[2] = Monster(200, LaneY[1], 0, 1);
  MonsterCount = 3;
  DrawMonsters();
  const int bottom = LaneY[1];  // the bottom row is the baseline
  const int top = bottom - kMonsterHeight + 1;
  const int w = kMonsterWidth[1];
  EXPECT_EQ(FieldAt(20, bottom), kEdge);
  EXPECT_EQ(FieldAt(20 + w - 1, bottom), kMonsterColour[1]);
  EXPECT_EQ(FieldAt(100, top), kMonsterColour[1]);
  EXPECT_EQ(FieldAt(100 + w - 1, top), kEdge);
  EXPECT_EQ(FieldAt(200 + w - 1, top), kEdge);
  EXPECT_EQ(FieldAt(20, top - 1), 0);
  EXPECT_EQ(FieldAt(20, bottom + 1), 0);
}

TEST_F(Actors, TheFireballFacesTheWaySheFacesNow) {
  FireballOn = 1;
  FireballX = 100;
  FireballY = LaneY[2];
  FireballDX = 6;
  for (int facing : {1, -1}) {
    ClearField();
    HeroFacing = static_cast<std::int16_t>(facing);
    DrawFireball();
    const int y = LaneY[2] - kFireballHeight;  // its bottom row lies above the baseline
    EXPECT_EQ(FieldAt(100, y), facing == 1 ? kEdge : kFireballColour);
    EXPECT_EQ(FieldAt(100 + kFireballWidth - 1, y + kFireballHeight - 1),
              facing == 1 ? kFireballColour : kEdge);
    EXPECT_EQ(FieldAt(100, LaneY[2]), 0);
  }
}

TEST_F(Actors, BonusesAndTeleportSitAboveTheirRows) {
  ClearField();
  BonusTable[0] = {50, LaneY[3], 0, 0, 0};
  BonusCount = 1;
  DrawBonuses();
  EXPECT_EQ(FieldAt(50, LaneY[3] - 1), kEdge);
  EXPECT_EQ(FieldAt(50, LaneY[3] - kBonusHeight), kEdge);
  EXPECT_EQ(FieldAt(50, LaneY[3]), 0);
  EXPECT_EQ(FieldAt(50, LaneY[3] - kBonusHeight - 1), 0);
  HeroX = 200;
  DrawTeleport();
  const int bottom = LaneY[2] - 6;
  EXPECT_EQ(FieldAt(200, bottom), kEdge);
  EXPECT_EQ(FieldAt(201, bottom - kTeleportHeight + 1), kTeleportColour);
  EXPECT_EQ(FieldAt(200, bottom + 1), 0);
}

// Pictures reaching past the field's edges are cut there: nothing wraps into
// the next or the previous row, nothing is written beyond the block.
TEST_F(Actors, DrawsPastTheFieldEdgesAreClipped) {
  ClearField();
  const std::array<std::uint16_t, kBufferElements> before = ComposeBuffer;
  MonsterTable[0] = Monster(260, LaneY[3], -3, 4);  // 60 wide at x 260: up to x 319
  MonsterTable[1] = Monster(300, LaneY[1], 2, 3);   // 40 wide at x 300: cut at 319
  MonsterCount = 2;
  DrawMonsters();
  FireballOn = 1;
  FireballY = LaneY[2];
  FireballX = -kFireballWidth + 4;  // thrown left at the wall
  DrawFireball();
  FireballX = 316;
  DrawFireball();
  auto zeroes = [](int x1, int x2, int y) {
    int n = 0;
    for (int x = x1; x <= x2; ++x) n += FieldAt(x, y) == 0;
    return n;
  };
  for (int y = LaneY[1] - kMonsterHeight + 1; y <= LaneY[1]; ++y) {
    EXPECT_EQ(zeroes(0, 299, y), 300) << y;
    EXPECT_EQ(zeroes(300, 319, y), 0) << y;
  }
  for (int y = LaneY[3] - kMonsterHeight + 1; y <= LaneY[3]; ++y) {
    EXPECT_EQ(zeroes(0, 259, y), 260) << y;
    EXPECT_EQ(zeroes(260, 319, y), 0) << y;
  }
  for (int y = LaneY[2] - kFireballHeight; y < LaneY[2]; ++y) {
    EXPECT_EQ(zeroes(0, 3, y), 0) << y;
    EXPECT_EQ(zeroes(4, 315, y), 312) << y;
    EXPECT_EQ(zeroes(316, 319, y), 0) << y;
  }
  EXPECT_EQ(zeroes(0, 319, LaneY[2] - kFireballHeight - 1), 320);
  EXPECT_EQ(zeroes(0, 319, LaneY[2]), 320);
  EXPECT_EQ(FieldAt(316, LaneY[2] - 1), kEdge);
  for (std::size_t i = ElementsFor(kFieldWidth, kFieldHeight); i < before.size(); ++i) {
    ASSERT_EQ(ComposeBuffer[i], before[i]) << i;
  }
}

}  // namespace
}  // namespace beluna::testing
