// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Sharp scaling: whole multiples stay exact, other sizes mix only at seams,
// and a frame is scaled again only where its rows changed.
#include "hosts/sdl/video/sharp_scaler.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "hosts/common/presentation/screen_rgb.hpp"

namespace beluna {
namespace {

Screen Checkerboard() {
  Screen screen;
  screen.palette[1] = {63, 0, 0};
  screen.palette[2] = {0, 0, 63};
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) screen.pixels[y * kScreenWidth + x] = 1 + ((x + y) & 1);
  }
  return screen;
}

ScreenPixels PixelsOf(const Screen& screen) {
  ScreenPixels pixels;
  ScreenToPixels(screen, pixels.data());
  return pixels;
}

// The screen scaled whole to w x h.
std::vector<std::uint32_t> Scaled(const Screen& screen, int w, int h) {
  SharpScaler scaler;
  scaler.Configure(w, h);
  std::vector<std::uint32_t> out(static_cast<std::size_t>(w) * h);
  scaler.Scale(PixelsOf(screen), out.data(), w);
  return out;
}

// A colour's pixel in the frame's byte order.
std::uint32_t Pixel(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  Screen screen;
  screen.palette[0] = {r, g, b};
  return PixelsOf(screen)[0];
}

TEST(SharpScaler, WholeMultipleIsNearestNeighbour) {
  const std::vector<std::uint32_t> out = Scaled(Checkerboard(), 960, 600);
  const std::uint32_t red = Pixel(63, 0, 0), blue = Pixel(0, 0, 63);
  for (int y = 0; y < 600; y += 7) {
    for (int x = 0; x < 960; x += 5) {
      const std::uint32_t expected = ((x / 3 + y / 3) & 1) ? blue : red;
      ASSERT_EQ(out[y * 960 + x], expected) << x << "," << y;
    }
  }
}

TEST(SharpScaler, FourThirdsMixesOnlyBetweenNeighbouringRows) {
  Screen screen;
  screen.palette[1] = {63, 63, 63};
  for (int y = 0; y < kScreenHeight; ++y) {
    std::fill_n(&screen.pixels[y * kScreenWidth], kScreenWidth, static_cast<std::uint8_t>(y & 1));
  }
  const std::vector<std::uint32_t> out = Scaled(screen, 960, 720);
  const std::uint32_t black = Pixel(0, 0, 0), white = Pixel(63, 63, 63);
  int pure = 0;
  for (int y = 0; y < 720; ++y) {
    const std::uint32_t c = out[y * 960];
    for (int x = 1; x < 960; ++x) ASSERT_EQ(out[y * 960 + x], c);  // rows stay uniform
    pure += c == black || c == white;
  }
  // Most output rows show one source row unmixed; seams are one row each.
  EXPECT_GT(pure, 720 * 2 / 3);
}

// A frame that changes a few rows is scaled only where they show, and the
// picture comes out as a whole scale of that frame would; the runs name
// every output row written, and those alone when they fit.
TEST(SharpScaler, OnlyTheRowsThatChangedAreScaledAgain) {
  for (const auto& [width, height] : {std::pair{960, 720}, {1280, 1024}, {320, 240}, {640, 400}}) {
    SCOPED_TRACE(::testing::Message() << width << " x " << height);
    Screen before = Checkerboard(), after = before;
    for (int y : {0, 1, 57, 58, 59, 120, 199}) {
      std::fill_n(&after.pixels[y * kScreenWidth], kScreenWidth, std::uint8_t{2});
    }
    SharpScaler scaler;
    scaler.Configure(width, height);
    std::vector<std::uint32_t> partial(static_cast<std::size_t>(width) * height), whole = partial;
    scaler.Scale(PixelsOf(before), partial.data(), width);
    const std::vector<std::uint32_t> old = partial;
    SharpScaler::Runs runs;
    const int count =
        scaler.Scale(PixelsOf(after), ChangedRows(before, after), partial.data(), width, runs);
    scaler.Scale(PixelsOf(after), whole.data(), width);
    EXPECT_EQ(partial, whole);
    std::vector<bool> written(static_cast<std::size_t>(height));
    for (int i = 0; i < count; ++i) {
      ASSERT_GT(runs[i].count, 0);
      if (i > 0) {
        EXPECT_GT(runs[i].first, runs[i - 1].first + runs[i - 1].count);
      }
      for (int y = runs[i].first; y < runs[i].first + runs[i].count; ++y) written[y] = true;
    }
    for (int y = 0; y < height; ++y) {
      const bool differs = !std::equal(old.begin() + y * width, old.begin() + (y + 1) * width,
                                       whole.begin() + y * width);
      if (differs) {
        EXPECT_TRUE(written[y]) << "row " << y << " changed but is in no run";
      }
    }
    EXPECT_EQ(scaler.Scale(PixelsOf(after), ScreenRowSet(), partial.data(), width, runs), 0);
  }
}

TEST(SharpScaler, AChangedPaletteChangesEveryRow) {
  Screen before = Checkerboard(), after = before;
  EXPECT_TRUE(ChangedRows(before, after).none());
  after.pixels[5 * kScreenWidth + 319] = 9;
  EXPECT_EQ(ChangedRows(before, after).count(), 1u);
  EXPECT_TRUE(ChangedRows(before, after)[5]);
  after = before;
  after.palette[200] = {1, 2, 3};  // a register no pixel uses
  EXPECT_TRUE(ChangedRows(before, after).all());
}

// Rows between two source rows mix them pixel by pixel as Mix does, with
// one weight across the row.
TEST(SharpScaler, SeamRowsMixEveryPixelAlike) {
  Screen screen;
  std::uint32_t seed = 7;
  auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 16; };
  for (auto& entry : screen.palette) {
    for (auto& component : entry) component = static_cast<std::uint8_t>(next() % 64);
  }
  for (auto& pixel : screen.pixels) pixel = static_cast<std::uint8_t>(next());
  const ScreenPixels colours = PixelsOf(screen);
  const std::vector<std::uint32_t> out = Scaled(screen, 960, 720);
  int seams = 0;
  for (int y = 0; y < 720; ++y) {
    // Source rows a and a + 1 around output row y, 3.6 output rows apart.
    const int a = std::min(y * 200 / 720, 198);
    const auto source = [&](int row, int x) { return colours[row * kScreenWidth + x / 3]; };
    const auto mixesWith = [&](int w) {
      for (int x = 0; x < 960; ++x) {
        if (out[y * 960 + x] != Mix(source(a, x), source(a + 1, x), w)) return false;
      }
      return true;
    };
    if (mixesWith(0) || mixesWith(256)) continue;  // a row of one source row
    bool mixed = false;
    for (int w = 1; w < 256 && !mixed; ++w) mixed = mixesWith(w);
    EXPECT_TRUE(mixed) << "row " << y;
    ++seams;
  }
  EXPECT_GT(seams, 100);
}

// Every byte mixes alike, whichever of them holds the alpha.
TEST(SharpScaler, MixWeights) {
  EXPECT_EQ(Mix(0xFF000000u, 0xFFFFFFFFu, 0), 0xFF000000u);
  EXPECT_EQ(Mix(0xFF000000u, 0xFFFFFFFFu, 128), 0xFF7F7F7Fu);
  EXPECT_EQ(Mix(0x000000FFu, 0xFFFFFFFFu, 128), 0x7F7F7FFFu);
  EXPECT_EQ(Mix(0xFF102030u, 0xFF102030u, 77), 0xFF102030u);
}

}  // namespace
}  // namespace beluna
