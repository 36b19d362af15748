// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The title screen: the logo panel, the framed four-item menu with its
// cursor, the ground strip and the walking scene, one frame per clock tick.
#include "game/title_menu.hpp"

#include <cstdint>
#include <string>
#include <string_view>

#include "game/data_files.hpp"
#include "game/framed_box.hpp"
#include "game/globals.hpp"
#include "game/key_strings.hpp"
#include "game/play_loop.hpp"
#include "game/status_panels.hpp"
#include "game/story_pages.hpp"
#include "gfx/font.hpp"
#include "gfx/frame_counter.hpp"
#include "gfx/image_block.hpp"
#include "gfx/sprite_bank.hpp"
#include "platform/services/screen_size.hpp"
#include "platform/services/services.hpp"

namespace beluna {
namespace {

// The menu's area: the screen below the logo.
constexpr int kMenuScreenY = 40;
constexpr int kMenuWidth = kScreenWidth;
constexpr int kMenuHeight = kScreenHeight - kMenuScreenY;
constexpr int kItemCount = 4;
constexpr int kCueMenu = 3;  // the cursor moves
constexpr int kCursorX = 105;
constexpr int kCaptionX = 140;
constexpr int kCaptionColour = 19;
constexpr int kGroundTiles = 8;
// The walkers stand on row 149. The walk starts at -150, turns left once
// past 350 and right again once below -150.
constexpr int kWalkBaseline = 149;
constexpr int kWalkStartX = -150;
constexpr int kWalkTurnRight = 350;
constexpr int kWalkStep = 3;
constexpr int kWalkRight = 1;
constexpr int kWalkLeft = 2;
// A walker is drawn only while its left edge lies in 0 .. 317 - frame width.
constexpr int kWalkVisibleEdge = 318;

// What a key asks of the menu beyond moving the cursor.
enum class Pick { None, Play, StoryPages };

void StartMenu() {
  ClearScreen();
  TitleWalkDir = kWalkRight;
  TitleWalkX = kWalkStartX;
  MenuChoice = 1;
  ResetFrameCounter();
  CreateBlock(PanelBuffer, 219, 40, 0);
  DrawImage(PanelBuffer, SpriteBank, LogoImage.firstElement, 0, 0);
  PutBlock(50, 3, PanelBuffer);
}

bool WalkerVisible(int x, int frameWidth) { return x >= 0 && x < kWalkVisibleEdge - frameWidth; }

void DrawWalker(ConstBank bank, const SpriteRecord& strip, int x, bool mirrored) {
  if (!WalkerVisible(x, strip.frameWidth)) return;
  const int y = kWalkBaseline - strip.height;
  if (mirrored) {
    DrawSpriteMirroredTransparent(ComposeBuffer, bank, strip, x, y);
  } else {
    DrawSpriteTransparent(ComposeBuffer, bank, strip, x, y);
  }
}

void DrawGround() {
  for (int i = 0; i < kGroundTiles; ++i) {
    DrawImage(ComposeBuffer, SpriteBank, GroundStone.firstElement, i * GroundStone.width,
              kMenuHeight - GroundStone.height);
    DrawImageTransparent(ComposeBuffer, SpriteBank, GroundCave.firstElement, i * GroundCave.width,
                         kMenuHeight - 2 - GroundCave.height);
  }
}

// The heroine chases one monster to the right, then three chase her back.
void DrawWalkingScene() {
  const bool walkingLeft = TitleWalkDir != kWalkRight;
  DrawWalker(SpriteBank, HeroWalkStrip, TitleWalkX, walkingLeft);
  const int monsters = walkingLeft ? 3 : 1;
  for (int k = 0; k < monsters; ++k) {
    DrawWalker(MonsterBank, MonsterStrip[1], TitleWalkX + 80 + 40 * k, walkingLeft);
  }
}

// The menu buffer composed afresh and put below the logo panel.
void ComposeMenuFrame() {
  CreateBlock(ComposeBuffer, kMenuWidth, kMenuHeight, 0);
  DrawFramedBox(80, 180, 2, 86);
  DrawImageTransparent(ComposeBuffer, SpriteBank, SelectorImage.firstElement, kCursorX,
                       MenuY[MenuChoice]);
  for (int i = 1; i <= kItemCount; ++i) {
    DrawText(ComposeBuffer, FontTable, kCaptionX, MenuY[i] + 7, MenuText[i], kCaptionColour);
  }
  DrawGround();
  DrawWalkingScene();
  DrawFpsOverlay();
  PutBlock(0, kMenuScreenY, ComposeBuffer);
}

// Both tests run in the frame that turns right to left, so that frame goes
// up by a step and straight back down.
void StepWalk() {
  if (TitleWalkDir == kWalkRight) {
    TitleWalkX = static_cast<std::int16_t>(TitleWalkX + kWalkStep);
    if (TitleWalkX > kWalkTurnRight) TitleWalkDir = kWalkLeft;
  }
  if (TitleWalkDir == kWalkLeft) {
    TitleWalkX = static_cast<std::int16_t>(TitleWalkX - kWalkStep);
    if (TitleWalkX < kWalkStartX) TitleWalkDir = kWalkRight;
  }
}

void MoveCursor(int step) {
  const int next = MenuChoice + step;
  if (next < 1 || next > kItemCount) return;
  MenuChoice = static_cast<std::int16_t>(next);
  PlayCue(kCueMenu);
}

Pick ActOnKey(std::string_view key) {
  if (key == keys::kEsc) ExitProgram();
  if (key == keys::kEnter || key == keys::kSpace) {
    switch (MenuChoice) {
      case 1: PlayMode = 1; return Pick::Play;
      case 2: PlayMode = 0; return Pick::Play;
      case 3: return Pick::StoryPages;
      default: ExitProgram();
    }
  }
  if (key == keys::kUp) MoveCursor(-1);
  if (key == keys::kDown) MoveCursor(1);
  return Pick::None;
}

// The rest of a menu frame, `key` being the key string read for it: the
// walking scene moves on, the frame is counted and the key acts.
Pick StepMenuFrame(std::string_view key) {
  StepWalk();
  AnimateSprite(HeroWalkStrip);
  AnimateSprite(MonsterStrip[1]);
  CountFrame();
  return ActOnKey(key);
}

// Menu frames until an item is picked. The key is read before the step
// (nothing between them reads the keys); the pacing is the loop's own.
Pick RunMenuFrames() {
  for (;;) {
    FrameStartTime = ReadClock();
    ComposeMenuFrame();
    const Pick pick = StepMenuFrame(PollKey());
    if (pick != Pick::None) return pick;
    while (ReadClock() == FrameStartTime) Idle();
  }
}

void ShowStoryPages() {
  ClearScreen();
  StoryPage = 1;
  while (ShowStoryPage() == 1) {
  }
}

}  // namespace

void RunTitleMenu() {
  for (;;) {
    StartMenu();
    if (RunMenuFrames() == Pick::Play) {
      PlayGame();
    } else {
      ShowStoryPages();
    }
  }
}

}  // namespace beluna
