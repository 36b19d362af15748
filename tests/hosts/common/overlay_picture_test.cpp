// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The overlay's picture: the game's own screen untouched, a held picture
// dimmed through its own palette, and text in the game's font once it is
// loaded.
#include "hosts/common/menu/overlay_picture.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace beluna {
namespace {

// A palette of 64 greys, each four times, and a screen of one grey each
// column band.
Screen GreyScreen() {
  Screen screen;
  for (int i = 0; i < 256; ++i) {
    const auto level = static_cast<std::uint8_t>(i / 4);
    screen.palette[static_cast<std::size_t>(i)] = {level, level, level};
  }
  for (int i = 0; i < kScreenPixels; ++i) {
    screen.pixels[static_cast<std::size_t>(i)] =
        static_cast<std::uint8_t>((i % kScreenWidth) * 4 / 5);
  }
  return screen;
}

int Level(const Screen& screen, int x, int y) {
  return screen.palette[screen.pixels[static_cast<std::size_t>(y * kScreenWidth + x)]][0];
}

TEST(OverlayPicture, DimsThroughThePaletteAndLeavesTheGamesScreenAlone) {
  const Screen game = GreyScreen();
  OverlayPicture picture;
  EXPECT_EQ(picture.Compose(game, Overlay{}).pixels, game.pixels);
  Overlay held;
  held.dimmed = true;
  const Screen& dimmed = picture.Compose(game, held);
  EXPECT_EQ(dimmed.palette, game.palette);
  for (const int x : {0, 40, 160, 319}) {
    SCOPED_TRACE(x);
    EXPECT_EQ(Level(dimmed, x, 100), Level(game, x, 100) / 2);
  }
  EXPECT_EQ(game.pixels, GreyScreen().pixels);
}

// A note drawn with a font whose every glyph is a full block: the note's
// characters stand where they are written, in the palette's white.
TEST(OverlayPicture, WritesWithTheGamesFontOnceItIsLoaded) {
  const Screen game = GreyScreen();
  std::vector<std::uint8_t> font(2048, 0);
  OverlayPicture picture(font);
  Overlay overlay;
  overlay.note = "ab";
  // Blank: the built-in characters stand in, so "a" leaves gaps in its cell.
  const Screen& builtin = picture.Compose(game, overlay);
  int inked = 0;
  for (int y = 10; y < 18; ++y) {
    for (int x = 11; x < 19; ++x) inked += Level(builtin, x, y) == 63;
  }
  EXPECT_GT(inked, 8);
  EXPECT_LT(inked, 64);
  std::fill(font.begin(), font.end(), 0xFF);
  const Screen& blocks = picture.Compose(game, overlay);
  for (int y = 10; y < 18; ++y) {
    for (int x = 11; x < 27; ++x) ASSERT_EQ(Level(blocks, x, y), 63) << x << ", " << y;
  }
  EXPECT_NE(Level(blocks, 27, 12), 63);
}

// A new best stands under the end panel (its box ends at row 150), as
// wide as it, and nowhere else.
TEST(OverlayPicture, ANewBestStandsUnderTheEndPanel) {
  const Screen game = GreyScreen();
  OverlayPicture picture;
  Overlay overlay;
  overlay.banner = "A new best: 1:06.5";
  const Screen& shown = picture.Compose(game, overlay);
  int top = kScreenHeight, bottom = 0, left = kScreenWidth, right = 0;
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      const std::size_t i = static_cast<std::size_t>(y * kScreenWidth + x);
      if (shown.pixels[i] == game.pixels[i]) continue;
      top = std::min(top, y), bottom = std::max(bottom, y);
      left = std::min(left, x), right = std::max(right, x);
    }
  }
  EXPECT_GT(top, 150);
  EXPECT_LT(bottom, kScreenHeight - 10);
  EXPECT_EQ(left, 70);
  EXPECT_EQ(right, 249);
}

}  // namespace
}  // namespace beluna
