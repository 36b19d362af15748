// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Monsters, bonuses, the fireball and the teleport effect: spawning,
// drawing, moving, hits and collections, and the mana-paid actions.
#include "game/actors.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "game/data_files.hpp"
#include "gfx/sprite_bank.hpp"
#include "platform/numbers/real.hpp"
#include "platform/services/services.hpp"

namespace beluna {
namespace {

constexpr int kLanes = 3;
constexpr int kMonsterKinds = 5;
constexpr int kBonusRange = 280;
constexpr int kLeftEntryX = 5;
constexpr int kRightEntryX = 260;
constexpr int kCentreX = 160;
constexpr int kTurnLeftX = 10;
constexpr int kTurnRightEdge = 310;
constexpr int kHitFrames = 24;
constexpr int kLastBonus = 15;
constexpr int kFireballCost = 3;
constexpr int kFireballSpeed = 6;
constexpr int kTeleportShiftRows = 5;
constexpr int kTeleportMoveFrame = 3;
constexpr int kTeleportLastFrame = 8;
constexpr int kEndDelayFrames = 30;

// The sound cues of the events of play.
constexpr int kCueBonus = 1;
constexpr int kCueThrow = 2;
constexpr int kCueHopOrEnd = 4;
constexpr int kCueHit = 5;

// A value from 0 to n - 1, each with the same chance.
int Draw(int n) { return static_cast<int>((NextRandom() * Single::FromInt(n)).Floor()); }

std::int16_t Short(int value) { return static_cast<std::int16_t>(value); }

// Entries of a table in use, never more than the table holds.
int Live(std::int16_t count, std::size_t capacity) {
  if (count < 0) return 0;
  return static_cast<std::size_t>(count) > capacity ? static_cast<int>(capacity) : count;
}

// The strip of a monster kind; kinds outside 1 to 5 never come from a spawn
// and fall back to the first so that no table is read out of range.
const SpriteRecord& KindStrip(int kind) {
  return MonsterStrip[kind >= 1 && kind <= kMonsterKinds ? kind : 1];
}

// Starts the teleport effect from its first frame.
void StartTeleport() {
  TeleportOn = 1;
  TeleportStrip.currentFrame = 0;
}

}  // namespace

int Overlaps(int ax, int aw, int bx, int bw) { return bx <= ax + aw && ax <= bx + bw ? 1 : 0; }

void SpawnMonster(ActorRecord& entry) {
  entry.y = LaneY[Draw(kLanes) + 1];
  entry.kind = Short(Draw(kMonsterKinds) + 1);
  // On the heroine's lane a monster enters on the side away from her.
  const bool fromLeft = entry.y == HeroY ? HeroX > kCentreX : Draw(2) == 0;
  const int speed = MonsterSpeed[entry.kind];
  entry.x = Short(fromLeft ? kLeftEntryX : kRightEntryX);
  entry.step = Short(fromLeft ? speed : -speed);
  entry.flag = 0;
}

void SpawnBonus(ActorRecord& entry) {
  entry.y = LaneY[Draw(kLanes) + 1];
  entry.x = Short(Draw(kBonusRange) + kLeftEntryX);
  entry.flag = 0;
}

void DrawBonuses() {
  for (int i = 0, n = Live(BonusCount, BonusTable.size()); i < n; ++i) {
    const ActorRecord& bonus = BonusTable[i];
    DrawImageTransparent(ComposeBuffer, SpriteBank, BonusImage.firstElement, bonus.x,
                         bonus.y - BonusImage.height);
  }
}

void DrawMonsters() {
  for (int i = 0, n = Live(MonsterCount, MonsterTable.size()); i < n; ++i) {
    const ActorRecord& monster = MonsterTable[i];
    const SpriteRecord& strip = KindStrip(monster.kind);
    const int y = monster.y - strip.height + 1;
    if (monster.step > 0) {
      DrawSpriteTransparent(ComposeBuffer, MonsterBank, strip, monster.x, y);
    } else {
      DrawSpriteMirroredTransparent(ComposeBuffer, MonsterBank, strip, monster.x, y);
    }
  }
}

// The fireball faces the way the heroine faces now, whichever way it flies.
void DrawFireball() {
  const int y = FireballY - FireballStrip.height;
  if (HeroFacing == 1) {
    DrawSpriteTransparent(ComposeBuffer, SpriteBank, FireballStrip, FireballX, y);
  } else {
    DrawSpriteMirroredTransparent(ComposeBuffer, SpriteBank, FireballStrip, FireballX, y);
  }
}

void DrawTeleport() {
  DrawSpriteTransparent(ComposeBuffer, SpriteBank, TeleportStrip, HeroX,
                        HeroY - TeleportStrip.height - kTeleportShiftRows);
}

void AnimateActors() {
  for (int kind = 1; kind <= kMonsterKinds; ++kind) AnimateSprite(MonsterStrip[kind]);
  AnimateSprite(FireballStrip);
  AnimateSprite(HeroWalkStrip);
}

void StepTeleport() {
  AnimateSprite(TeleportStrip);
  if (TeleportStrip.currentFrame == kTeleportMoveFrame) {
    if (GameEnding == 1) {
      EndDelay = kEndDelayFrames;
    } else {
      HeroY = HopTargetY;
    }
  }
  if (TeleportStrip.currentFrame == kTeleportLastFrame) TeleportOn = 0;
}

void MoveFireball() {
  FireballX = Short(FireballX + FireballDX);
  if (FireballX < 0) FireballOn = 0;
  if (FireballX > kFieldWidth - FireballStrip.frameWidth) FireballOn = 0;
}

void UpdateMonsters() {
  for (int i = 0, n = Live(MonsterCount, MonsterTable.size()); i < n; ++i) {
    ActorRecord& monster = MonsterTable[i];
    const int width = KindStrip(monster.kind).frameWidth;
    monster.x = Short(monster.x + monster.step);
    if ((monster.step < 0 && monster.x < kTurnLeftX) ||
        (monster.step >= 0 && monster.x > kTurnRightEdge - width)) {
      monster.step = Short(-monster.step);
    }
    if (GameEnding == 0 && InvulnFrames == 0 && monster.y == HeroY &&
        Overlaps(monster.x, width, HeroX, HeroWaitImage.width) == 1) {
      InvulnFrames = kHitFrames;
      Lives = Short(Lives - 1);
      if (Lives == 0) {
        EndGame(0);
      } else {
        PlayCue(kCueHit);
      }
    }
    // The fireball flies on through every monster it meets.
    if (FireballOn == 1 && monster.y == FireballY &&
        Overlaps(monster.x, width, FireballX, FireballStrip.frameWidth) == 1) {
      monster.flag = 1;
    }
  }
}

void CollectBonuses() {
  for (int i = 0, n = Live(BonusCount, BonusTable.size()); i < n; ++i) {
    ActorRecord& bonus = BonusTable[i];
    if (InvulnFrames == 0 && bonus.y == HeroY &&
        Overlaps(bonus.x, BonusImage.width, HeroX, HeroWaitImage.width) == 1) {
      PlayCue(kCueBonus);
      bonus.flag = 1;
      BonusesTaken = Short(BonusesTaken + 1);
      if (BonusesTaken == kLastBonus) EndGame(1);
    }
  }
}

void CompactTable(std::span<ActorRecord> table, std::int16_t& count) {
  int live = Live(count, table.size());
  int i = 0;
  while (i < live) {
    if (table[i].flag == 1) {
      for (int j = i; j < live - 1; ++j) table[j] = table[j + 1];
      --live;
    } else {
      ++i;
    }
  }
  count = Short(live);
}

void EndGame(int outcome) {
  PlayCue(kCueHopOrEnd);
  Outcome = Short(outcome);
  GameEnding = 1;
  StartTeleport();
}

void ThrowFireball(int facing) {
  if (InvulnFrames > 0) return;
  if (Mana < kFireballCost) return;
  PlayCue(kCueThrow);
  Mana = Short(Mana - kFireballCost);
  FireballOn = 1;
  FireballY = HeroY;
  if (facing > 0) {
    FireballDX = kFireballSpeed;
    FireballX = Short(HeroX + HeroWaitImage.width);
  } else {
    FireballDX = -kFireballSpeed;
    FireballX = Short(HeroX - FireballStrip.frameWidth);
  }
}

void HopToLane(int target) {
  if (InvulnFrames > 0) return;
  if (target == HeroY) return;
  const int cost = std::abs(HeroY - target) == LaneY[3] - LaneY[1] ? 2 : 1;
  if (Mana < cost) return;
  PlayCue(kCueHopOrEnd);
  Mana = Short(Mana - cost);
  StartTeleport();
  HopTargetY = Short(target);
}

}  // namespace beluna
