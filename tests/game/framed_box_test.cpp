// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The bevelled box and the fixed palette registers.
#include "game/framed_box.hpp"

#include <gtest/gtest.h>

#include "game/globals.hpp"
#include "platform/services/services.hpp"
#include "support/game_state.hpp"

namespace beluna {
namespace {

// Indexes row by row with a stride of kScreenWidth, so it only reads correctly while ComposeBuffer
// holds a block exactly that wide; x and y are not range-checked.
std::uint8_t At(int x, int y) { return Pixels(ConstBlock(ComposeBuffer))[y * kScreenWidth + x]; }

TEST(FramedBox, CoversItsRectangleWithRingsAndInterior) {
  const struct {
    // Both far edges are inclusive: the first box covers columns 80 to 260 and rows 2 to 88, one
    // more than its width and height.
    int x, width, y, height;
  } boxes[] = {{80, 180, 2, 86}, {10, 300, 10, 180}, {20, 280, 0, 30}, {70, 180, 40, 90}};
  for (const auto& b : boxes) {
    // A fresh zero block for each box keeps the previous box's pixels from failing the outside
    // check.
    CreateBlock(ComposeBuffer, kScreenWidth, kScreenHeight, 0);
    DrawFramedBox(b.x, b.width, b.y, b.height);
    for (int y = 0; y < kScreenHeight; ++y) {
      for (int x = 0; x < kScreenWidth; ++x) {
        const bool inside = x >= b.x && x <= b.x + b.width && y >= b.y && y <= b.y + b.height;
        if (!inside) {
          ASSERT_EQ(At(x, y), 0) << x << "," << y;
          continue;
        }
        // Ring i is the distance to the nearest edge; colours 10 11 12 13 12 11 10.
        const int ring = std::min({x - b.x, b.x + b.width - x, y - b.y, b.y + b.height - y});
        static constexpr int kRingColour[7] = {10, 11, 12, 13, 12, 11, 10};
        ASSERT_EQ(At(x, y), ring < 7 ? kRingColour[ring] : 10) << x << "," << y;
      }
    }
  }
}

// Corner points of the first box above: (87, 9) lies 7 from its nearest edge, so it is interior,
// while (85, 9) lies 5 from the left edge and takes ring colour 11.
TEST(FramedBox, MenuBoxInteriorBounds) {
  CreateBlock(ComposeBuffer, kScreenWidth, 160, 0);
  DrawFramedBox(80, 180, 2, 86);
  EXPECT_EQ(At(87, 9), 10);
  EXPECT_EQ(At(253, 81), 10);
  EXPECT_EQ(At(85, 9), 11);  // the ring inside the middle one
  EXPECT_EQ(At(255, 81), 11);
  EXPECT_EQ(At(260, 88), 10);
  EXPECT_EQ(At(261, 88), 0);
}

class FixedPalette : public testing::GameStateTest {};

TEST_F(FixedPalette, RegistersTakeTheirColours) {
  SetFixedPalette();
  const auto& p = TheScreen().palette;
  using C = std::array<std::uint8_t, 3>;
  EXPECT_EQ(p[1], (C{40, 50, 63}));
  EXPECT_EQ(p[8], (C{26, 36, 63}));
  EXPECT_EQ(p[10], (C{20, 20, 20}));
  EXPECT_EQ(p[13], (C{50, 50, 50}));
  EXPECT_EQ(p[18], (C{45, 45, 45}));
  EXPECT_EQ(p[19], (C{63, 63, 63}));
}

TEST(Globals, StartValuesAfterDimensioning) {
  // Both values are dirtied first, so the zeros below show that DimensionGlobals resets them.
  ComposeBuffer[100] = 5;
  HeroX = 7;
  DimensionGlobals();
  EXPECT_EQ(ComposeBuffer[100], 0);
  EXPECT_EQ(HeroX, 0);
  EXPECT_EQ(LaneY[1], 45);
  EXPECT_EQ(LaneY[2], 105);
  EXPECT_EQ(LaneY[3], 170);
  EXPECT_EQ(MonsterSpeed[3], 3);
  EXPECT_EQ(MenuY[4], 57);
}

}  // namespace
}  // namespace beluna
