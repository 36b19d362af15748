// Sharp scaling: whole multiples stay exact, other sizes mix only at seams.
#include "platform/display/sharp_scaler.hpp"

#include <gtest/gtest.h>

#include <set>
#include <vector>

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

TEST(SharpScaler, WholeMultipleIsNearestNeighbour) {
  const Screen screen = Checkerboard();
  SharpScaler scaler;
  scaler.Configure(960, 600);
  std::vector<std::uint32_t> out(960 * 600);
  scaler.Scale(screen, out.data(), 960);
  for (int y = 0; y < 600; y += 7) {
    for (int x = 0; x < 960; x += 5) {
      const std::uint32_t expected = ((x / 3 + y / 3) & 1) ? 0xFF0000FFu : 0xFFFF0000u;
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
  SharpScaler scaler;
  scaler.Configure(960, 720);
  std::vector<std::uint32_t> out(960 * 720);
  scaler.Scale(screen, out.data(), 960);
  int pure = 0;
  for (int y = 0; y < 720; ++y) {
    const std::uint32_t c = out[y * 960];
    for (int x = 1; x < 960; ++x) ASSERT_EQ(out[y * 960 + x], c);  // rows stay uniform
    pure += c == 0xFF000000u || c == 0xFFFFFFFFu;
  }
  // Most output rows show one source row unmixed; seams are one row each.
  EXPECT_GT(pure, 720 * 2 / 3);
}

TEST(SharpScaler, MixWeights) {
  EXPECT_EQ(Mix(0xFF000000u, 0xFFFFFFFFu, 0), 0xFF000000u);
  EXPECT_EQ(Mix(0xFF000000u, 0xFFFFFFFFu, 128), 0xFF7F7F7Fu);
  EXPECT_EQ(Mix(0xFF102030u, 0xFF102030u, 77), 0xFF102030u);
}

}  // namespace
}  // namespace beluna
