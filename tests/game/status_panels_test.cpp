// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The status strip's slots, the frame-rate overlay and the end-of-game panel,
// drawn from hand-set game state into the buffers and onto the screen.
#include "game/status_panels.hpp"

#include <gtest/gtest.h>

#include <string>

#include "gfx/font.hpp"
#include "gfx/frame_counter.hpp"
#include "platform/services/machine.hpp"
#include "support/play_world.hpp"
#include "support/startup_fixtures.hpp"

namespace beluna::testing {
namespace {

using StatusPanels = PlayWorld;

struct Slot {
  int x, y;
  std::uint8_t filled, empty;
};

Slot HeartSlot(int i) { return {122 + i * (kHeartWidth + 4), 3, kHeartColour, kHeartGreyColour}; }
Slot ManaSlot(int i) { return {3 + i * (kManaWidth + 2), 3, kManaColour, kManaGreyColour}; }
Slot BonusSlot(int i) {
  const int s = kBonusWidth + 3;
  return i % 2 == 0 ? Slot{192 + i / 2 * s, 1, kBonusColour, kBonusGreyColour}
                    : Slot{200 + i / 2 * s, 9, kBonusColour, kBonusGreyColour};
}

TEST_F(StatusPanels, SlotsFillFromTheLeftAndTheRestAreGrey) {
  struct Case {
    int lives, mana, bonuses;
  };
  for (const Case& c : {Case{3, 8, 0}, Case{0, 0, 15}, Case{1, 3, 4}, Case{2, 7, 9}}) {
    Lives = static_cast<std::int16_t>(c.lives);
    Mana = static_cast<std::int16_t>(c.mana);
    BonusesTaken = static_cast<std::int16_t>(c.bonuses);
    CreateBlock(PanelBuffer, kFieldWidth, kFieldScreenY, 8);
    DrawStatusStrip();
    SCOPED_TRACE(::testing::Message()
                 << c.lives << " lives, " << c.mana << " mana, " << c.bonuses << " bonuses");
    auto check = [](const Slot& slot, bool filled, const char* what, int i) {
      EXPECT_EQ(StripAt(slot.x, slot.y), kEdge) << what << " " << i;
      EXPECT_EQ(StripAt(slot.x + 1, slot.y), filled ? slot.filled : slot.empty) << what << " " << i;
      EXPECT_EQ(StripAt(slot.x - 1, slot.y), 8) << what << " " << i;
    };
    for (int i = 0; i < 3; ++i) check(HeartSlot(i), i < c.lives, "heart", i);
    for (int i = 0; i < 8; ++i) check(ManaSlot(i), i < c.mana, "mana", i);
    for (int i = 0; i < 15; ++i) check(BonusSlot(i), i < c.bonuses, "bonus", i);
    // The slots are spaced, not packed: the gap after a heart and a mana slot.
    EXPECT_EQ(StripAt(HeartSlot(0).x + kHeartWidth, 3), 8);
    EXPECT_EQ(StripAt(ManaSlot(0).x + kManaWidth, 3), 8);
    // The two bonus rows: the upper one ends above the lower one's start.
    EXPECT_EQ(StripAt(BonusSlot(1).x + 1, 1 + kBonusHeight), 8);
  }
}

class FpsOverlay : public PlayWorld {
 protected:
  void SetUp() override {
    PlayWorld::SetUp();
    FillFontWithPatterns();
  }
};

TEST_F(FpsOverlay, NothingIsDrawnWhenShowFpsIsOff) {
  ClearField();
  const auto before = ComposeBuffer;
  ShowFps = 0;
  DrawFpsOverlay();
  EXPECT_EQ(ComposeBuffer, before);
}

TEST_F(FpsOverlay, RateAndFreeKilobytesWithOneBlankAfterEachColon) {
  // Count frames for a little over a second of the clock so the rate is set.
  ResetFrameCounter();
  for (int tick = 0; tick < 25; ++tick) {
    CountFrame();
    Idle();
  }
  ASSERT_GT(FrameRate(), 9);
  ClearField();
  ShowFps = 1;
  DrawFpsOverlay();
  // Free bytes / 1024 to the nearest integer, an exact half to the even one.
  const std::int64_t bytes = FreeMemory();
  std::int64_t kb = bytes / 1024;
  const std::int64_t rest = bytes % 1024;
  if (rest > 512 || (rest == 512 && kb % 2 == 1)) ++kb;
  const std::string text = "FPS: " + std::to_string(FrameRate()) + " Kb: " + std::to_string(kb);
  std::array<std::uint16_t, kBufferElements> expected{};
  CreateBlock(expected, kFieldWidth, kFieldHeight, 0);
  DrawText(expected, FontTable, 5, 0, text, 19);
  EXPECT_EQ(ComposeBuffer, expected) << text;
}

TEST_F(StatusPanels, EndPanelTitleAndPictureByOutcome) {
  FillFontWithPatterns();
  GameText[2] = "Press";
  GameText[3] = "Space";
  GameText[4] = "Won!";
  GameText[5] = "Lost";
  GameText[6] = "Quit";
  struct Case {
    int outcome;
    int title;
  };
  for (const Case& c : {Case{0, 5}, Case{1, 4}, Case{2, 6}, Case{7, 6}}) {
    ClearField();
    ShowEndPanel(c.outcome);
    SCOPED_TRACE(::testing::Message() << "outcome " << c.outcome);
    // The framed box from (70, 40) to (250, 130).
    EXPECT_EQ(FieldAt(70, 40), 10);
    EXPECT_EQ(FieldAt(250, 130), 10);
    EXPECT_EQ(FieldAt(69, 40), 0);
    EXPECT_EQ(FieldAt(251, 130), 0);
    if (c.outcome == 1) {
      EXPECT_EQ(FieldAt(80, 50), kEdge);
      EXPECT_EQ(FieldAt(81, 50), kWinColour);
      EXPECT_EQ(FieldAt(91, 65 + kHeroHeight - 1), kWinColour);
    } else {
      EXPECT_EQ(FieldAt(90, 65), kEdge);  // the heroine unmirrored
      EXPECT_EQ(FieldAt(91, 65), kHeroColour);
      EXPECT_EQ(FieldAt(81, 50), 10);
    }
    // The three lines of text in colour 19 over the box's fill.
    std::array<std::uint16_t, kBufferElements> text{};
    CreateBlock(text, kFieldWidth, kFieldHeight, 10);
    DrawText(text, FontTable, 155, 65, GameText[c.title], 19);
    DrawText(text, FontTable, 155, 90, GameText[2], 19);
    DrawText(text, FontTable, 155, 100, GameText[3], 19);
    const std::uint8_t* want = Pixels(Block(text));
    int wrong = 0;
    for (int y : {65, 90, 100}) {
      for (int row = y; row < y + 8; ++row) {
        for (int x = 155; x < 155 + 5 * 8; ++x)
          wrong += FieldAt(x, row) != want[row * kFieldWidth + x];
      }
    }
    EXPECT_EQ(wrong, 0);
    // The panel is on the screen, the field at row 20.
    const Screen& screen = TheScreen();
    for (int y = 0; y < kFieldHeight; ++y) {
      for (int x = 0; x < kFieldWidth; ++x) {
        ASSERT_EQ(screen.pixels[(y + kFieldScreenY) * kScreenWidth + x], FieldAt(x, y));
      }
    }
  }
}

}  // namespace
}  // namespace beluna::testing
