// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The status strip (mana, hearts, bonuses as coloured or grey slots), the
// frame-rate overlay and the end-of-game panel.
#include "game/status_panels.hpp"

#include <string>

#include "game/framed_box.hpp"
#include "game/globals.hpp"
#include "gfx/font.hpp"
#include "gfx/frame_counter.hpp"
#include "gfx/sprite_bank.hpp"
#include "platform/numbers/number_text.hpp"
#include "platform/numbers/real.hpp"
#include "platform/services/services.hpp"

namespace beluna {
namespace {

constexpr int kTextColour = 19;
constexpr int kHeartSlots = 3;
constexpr int kManaSlots = 8;
constexpr int kBonusSlots = 15;
constexpr int kWon = 1;
constexpr int kLost = 0;

// A slot shows the coloured picture while it is filled, the grey one after.
void DrawSlot(const ImageRecord& filled, const ImageRecord& empty, bool isFilled, int x, int y) {
  const ImageRecord& image = isFilled ? filled : empty;
  DrawImageTransparent(PanelBuffer, SpriteBank, image.firstElement, x, y);
}

}  // namespace

void DrawStatusStrip() {
  for (int i = 0; i < kHeartSlots; ++i) {
    DrawSlot(HeartImage, HeartGreyImage, i < Lives, 122 + i * (HeartImage.width + 4), 3);
  }
  for (int i = 0; i < kManaSlots; ++i) {
    DrawSlot(ManaImage, ManaGreyImage, i < Mana, 3 + i * (ManaImage.width + 2), 3);
  }
  // Even slots on the upper row, odd ones on the lower row shifted right.
  const int spacing = BonusImage.width + 3;
  for (int i = 0; i < kBonusSlots; ++i) {
    const int k = i / 2;
    const bool upper = i % 2 == 0;
    DrawSlot(BonusImage, BonusGreyImage, i < BonusesTaken, (upper ? 192 : 200) + k * spacing,
             upper ? 1 : 9);
  }
}

void DrawFpsOverlay() {
  if (ShowFps == 0) return;
  const std::int64_t kilobytes = Double::Quotient(FreeMemory(), 1024).RoundToInt();
  // Drawn piece by piece, so that no string is built in every frame.
  int x = DrawText(ComposeBuffer, FontTable, 5, 0, "FPS:", kTextColour);
  x = DrawText(ComposeBuffer, FontTable, x, 0, NumberText(static_cast<std::int64_t>(FrameRate())),
               kTextColour);
  x = DrawText(ComposeBuffer, FontTable, x, 0, " Kb:", kTextColour);
  DrawText(ComposeBuffer, FontTable, x, 0, NumberText(kilobytes), kTextColour);
}

void ShowEndPanel(int outcome) {
  DrawFramedBox(70, 180, 40, 90);
  int title = 6;
  if (outcome == kWon) {
    title = 4;
    DrawImageTransparent(ComposeBuffer, SpriteBank, WinImage.firstElement, 80, 50);
  } else {
    if (outcome == kLost) title = 5;
    DrawImageTransparent(ComposeBuffer, SpriteBank, HeroWaitImage.firstElement, 90, 65);
  }
  DrawText(ComposeBuffer, FontTable, 155, 65, GameText[title], kTextColour);
  DrawText(ComposeBuffer, FontTable, 155, 90, GameText[2], kTextColour);
  DrawText(ComposeBuffer, FontTable, 155, 100, GameText[3], kTextColour);
  PutBlock(0, kFieldScreenY, ComposeBuffer);
}

}  // namespace beluna
