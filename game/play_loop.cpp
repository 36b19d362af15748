// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// One game: the set-up, the frame loop (compose, show, advance the actors,
// one key, pace to the clock), the end panel and the wait for Space.
#include "game/play_loop.hpp"

#include <cstdint>
#include <string>
#include <string_view>

#include "game/actors.hpp"
#include "game/globals.hpp"
#include "game/key_strings.hpp"
#include "game/status_panels.hpp"
#include "gfx/frame_counter.hpp"
#include "gfx/image_block.hpp"
#include "gfx/sprite_bank.hpp"
#include "platform/services/game_end.hpp"
#include "platform/services/services.hpp"

namespace beluna {
namespace {

constexpr int kStripHeight = 20;
constexpr int kStripColour = 8;
constexpr int kWalkStep = 2;
constexpr int kLeftWall = 11;
constexpr int kRightWall = 310;
constexpr int kWalkDrop = 3;
constexpr int kMaxMana = 8;
constexpr int kMaxMonsters = 15;
constexpr int kQuit = 2;

std::int16_t Short(int value) { return static_cast<std::int16_t>(value); }

// After a hit she blinks (two frames shown, two hidden); once the end delay
// runs she has teleported away.
void DrawHeroine() {
  if (InvulnFrames % 4 >= 2 || EndDelay != 0) return;
  const bool plain = HeroFacing == 1;
  if (HeroDX == 0) {
    const int y = HeroY - HeroWaitImage.height;
    if (plain) {
      DrawImageTransparent(ComposeBuffer, SpriteBank, HeroWaitImage.firstElement, HeroX, y);
    } else {
      DrawImageMirroredTransparent(ComposeBuffer, SpriteBank, HeroWaitImage.firstElement, HeroX, y);
    }
  } else {
    const int y = HeroY - HeroWalkStrip.height + kWalkDrop;
    if (plain) {
      DrawSpriteTransparent(ComposeBuffer, SpriteBank, HeroWalkStrip, HeroX, y);
    } else {
      DrawSpriteMirroredTransparent(ComposeBuffer, SpriteBank, HeroWalkStrip, HeroX, y);
    }
  }
}

// The key that ends the pause is used up and does nothing else.
void Pause(KeyReader readKey) {
  while (readKey().empty()) Idle();
}

void AdvanceActors() {
  AnimateActors();
  if (TeleportOn == 1) StepTeleport();
  if (FireballOn == 1) MoveFireball();
  if (InvulnFrames > 0) InvulnFrames = Short(InvulnFrames - 1);
  UpdateMonsters();
  if (GameEnding == 0) CollectBonuses();
  CompactTable(MonsterTable, MonsterCount);
  CompactTable(BonusTable, BonusCount);
}

void CountDownTimers() {
  ManaTimer = Short(ManaTimer - 1);
  if (ManaTimer == 0) {
    ManaTimer = Short(PlayMode == 1 ? 48 : 72);
    if (Mana < kMaxMana) Mana = Short(Mana + 1);
  }
  MonsterTimer = Short(MonsterTimer - 1);
  if (MonsterTimer == 0) {
    MonsterTimer = 48;
    if (MonsterCount < kMaxMonsters) {
      SpawnMonster(MonsterTable[MonsterCount]);
      MonsterCount = Short(MonsterCount + 1);
    }
  }
  BonusTimer = Short(BonusTimer - 1);
  if (BonusTimer == 0) {
    BonusTimer = 64;
    if (BonusesLeft > 0) {
      SpawnBonus(BonusTable[BonusCount]);
      BonusCount = Short(BonusCount + 1);
      BonusesLeft = Short(BonusesLeft - 1);
    }
  }
}

void ActOnKey(std::string_view key, KeyReader readKey) {
  if (key == keys::kLane1) {
    HopToLane(LaneY[1]);
  } else if (key == keys::kLane2) {
    HopToLane(LaneY[2]);
  } else if (key == keys::kLane3) {
    HopToLane(LaneY[3]);
  } else if (key == keys::kLeft) {
    HeroDX = -kWalkStep;
    HeroFacing = -1;
  } else if (key == keys::kRight) {
    HeroDX = kWalkStep;
    HeroFacing = 1;
  } else if (key == keys::kF10) {
    Pause(readKey);
  } else if (key == keys::kSpace) {
    ThrowFireball(HeroFacing);
  } else if (key == keys::kUp || key == keys::kDown) {
    HeroDX = 0;
  }
}

// Every frame of play, whatever the key: the side walls stop her walk.
void WallsAndWalk() {
  if (HeroX < kLeftWall && HeroDX < 0) HeroDX = 0;
  if (HeroX >= kRightWall - HeroWaitImage.width && HeroDX > 0) HeroDX = 0;
  HeroX = Short(HeroX + HeroDX);
}

}  // namespace

void ComposePlayFrame() {
  CopyBlock(Backdrop, ComposeBuffer, kFieldWidth, kFieldHeight);
  CreateBlock(PanelBuffer, kFieldWidth, kStripHeight, kStripColour);
  DrawBonuses();
  DrawMonsters();
  DrawHeroine();
  if (FireballOn == 1) DrawFireball();
  if (TeleportOn == 1) DrawTeleport();
  DrawStatusStrip();
  DrawFpsOverlay();
  CountFrame();
  PutBlock(0, kFieldScreenY, ComposeBuffer);
  PutBlock(0, 0, PanelBuffer);
}

bool StepPlayFrame(KeyReader readKey) {
  AdvanceActors();
  CountDownTimers();
  const std::string key = readKey();
  if (GameEnding == 0) {
    if (key == keys::kEsc) {
      Outcome = kQuit;
      return false;
    }
    ActOnKey(key, readKey);
    WallsAndWalk();
  }
  // At most one key acts per frame.
  while (!readKey().empty()) {
  }
  if (EndDelay > 0) {
    EndDelay = Short(EndDelay - 1);
    if (EndDelay == 0) return false;
  }
  return true;
}

namespace {

// Runs frames until the end delay runs out or Esc quits.
void RunFrames() {
  for (bool first = true;; first = false) {
    FrameStartTime = ReadClock();
    if (first) TellGameBegun();
    ComposePlayFrame();
    if (!StepPlayFrame(&PollKey)) return;
    while (ReadClock() == FrameStartTime) Idle();
  }
}

void WaitForSpace() {
  std::string key;
  do {
    while ((key = PollKey()).empty()) Idle();
  } while (key != keys::kSpace);
}

}  // namespace

void StartGameState() {
  HeroX = 160;
  HeroY = LaneY[2];
  HeroDX = 0;
  HeroFacing = 1;
  Lives = 3;
  Mana = kMaxMana;
  BonusesTaken = 0;
  BonusesLeft = 15;
  InvulnFrames = 0;
  FireballOn = 0;
  TeleportOn = 0;
  GameEnding = 0;
  EndDelay = 0;
  Outcome = 0;
  ManaTimer = 72;
  MonsterTimer = 48;
  BonusTimer = 64;
  MonsterCount = 0;
  BonusCount = 0;
}

void PlayGame() {
  StartGameState();
  ClearScreen();
  ResetFrameCounter();
  RunFrames();
  ShowEndPanel(Outcome);
  TellGameEnded(Outcome, PlayMode == 1, BonusesTaken);
  WaitForSpace();
}

}  // namespace beluna
