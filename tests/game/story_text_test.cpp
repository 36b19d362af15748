// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// DrawSceneText: each line of a page as its whole 40-character field, at
// its own place, clipped at the page's right edge, reading only the page's
// own sixteen records.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string_view>

#include "game/globals.hpp"
#include "game/story_pages.hpp"
#include "gfx/image_block.hpp"

namespace beluna {
namespace {

constexpr std::uint16_t kGuard = 0xABCD;

class SceneTextDraw : public ::testing::Test {
 protected:
  void SetUp() override {
    DimensionGlobals();
    // A font whose every glyph is a solid cell, so blanks show as well.
    std::memset(FontTable.data(), 0xFF, 2048);
    ComposeBuffer.fill(kGuard);
    CreateBlock(ComposeBuffer, kScreenWidth, 195, 0);
  }
  void TearDown() override { DimensionGlobals(); }

  static void SetLine(int record, std::string_view text, int x, int y) {
    SceneLine& line = SceneText[record];
    line.text.fill(' ');
    std::copy(text.begin(), text.end(), line.text.begin());
    line.x = static_cast<std::int16_t>(x);
    line.y = static_cast<std::int16_t>(y);
  }
  static std::uint8_t At(int x, int y) {
    return Pixels(ConstBlock(ComposeBuffer))[y * kScreenWidth + x];
  }
  static int CountOnRow(int y, std::uint8_t colour) {
    int n = 0;
    for (int x = 0; x < kScreenWidth; ++x) n += At(x, y) == colour;
    return n;
  }
  // Elements after the 320 x 195 block keep their guard value.
  static bool GuardIntact() {
    const std::size_t end = ElementsFor(kScreenWidth, 195);
    return std::all_of(ComposeBuffer.begin() + end, ComposeBuffer.end(),
                       [](std::uint16_t v) { return v == kGuard; });
  }
};

TEST_F(SceneTextDraw, WholeFieldsClippedAtTheRightEdge) {
  // Page 2 owns records 16 to 31; its first record holds the count.
  SceneText[16].count = 3;
  SetLine(16, "short", 0, 40);      // 40 cells from x 0: exactly 320 pixels
  SetLine(17, "clipped", 100, 60);  // cells past x 319 fall off the page
  SetLine(18, "", 312, 187);        // one cell left at the bottom-right corner
  DrawSceneText(2);
  EXPECT_EQ(CountOnRow(40, 19), 320);
  EXPECT_EQ(CountOnRow(60, 19), 220);
  EXPECT_EQ(At(99, 60), 0);
  EXPECT_EQ(CountOnRow(194, 19), 8);
  EXPECT_EQ(At(311, 194), 0);
  EXPECT_TRUE(GuardIntact());
}

TEST_F(SceneTextDraw, OnlyThePagesOwnLinesAreDrawn) {
  SceneText[0].count = 1;
  SetLine(0, "page one", 0, 10);
  SceneText[16].count = 0;  // page 2 has no lines
  SetLine(17, "left over", 0, 30);
  SceneText[32].count = 1;
  SetLine(32, "page three", 0, 50);
  DrawSceneText(2);
  EXPECT_EQ(CountOnRow(10, 19) + CountOnRow(30, 19) + CountOnRow(50, 19), 0);
  DrawSceneText(3);
  EXPECT_EQ(CountOnRow(50, 19), 320);
  EXPECT_EQ(CountOnRow(10, 19), 0);
}

TEST_F(SceneTextDraw, BadCountsAndPagesStayInsideTheTable) {
  // A count above 16 draws no more than the page's sixteen records; page 5
  // never reaches record 80, and pages outside 1 to 5 draw nothing.
  SceneText[64].count = 200;
  for (int i = 0; i < 16; ++i) SetLine(64 + i, "", 0, 2 * i);
  SetLine(80, "", 0, 100);
  DrawSceneText(5);
  EXPECT_EQ(CountOnRow(30, 19), 320);
  EXPECT_EQ(CountOnRow(100, 19), 0);
  SceneText[0].count = -3;
  DrawSceneText(1);
  for (int page : {0, 6, -1, 32767}) DrawSceneText(page);
  EXPECT_EQ(CountOnRow(100, 19), 0);
  EXPECT_TRUE(GuardIntact());
}

}  // namespace
}  // namespace beluna
