// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The one palette lookup: each pixel through its register, the 6-bit
// components widened, laid out in the byte order asked for.
#include "hosts/common/presentation/screen_rgb.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

namespace beluna {
namespace {

TEST(ScreenToPixels, EachPixelThroughItsRegisterInTheLayoutAskedFor) {
  Screen screen;
  screen.palette[0] = {0, 0, 0};
  screen.palette[7] = {63, 1, 32};     // widened to 255, 4, 130
  screen.palette[255] = {16, 48, 63};  // 65, 195, 255
  screen.pixels[0] = 7;
  screen.pixels[1] = 255;
  screen.pixels[kScreenWidth * kScreenHeight - 1] = 7;
  std::vector<std::uint32_t> out(screen.pixels.size());

  // The page's and the texture's order: red, green, blue, alpha in memory.
  ScreenToPixels(screen, out.data());
  const auto bytes = [&](std::size_t i) {
    std::array<std::uint8_t, 4> b;
    std::memcpy(b.data(), &out[i], 4);
    return b;
  };
  EXPECT_EQ(bytes(0), (std::array<std::uint8_t, 4>{255, 4, 130, 255}));
  EXPECT_EQ(bytes(1), (std::array<std::uint8_t, 4>{65, 195, 255, 255}));
  EXPECT_EQ(bytes(2), (std::array<std::uint8_t, 4>{0, 0, 0, 255}));
  EXPECT_EQ(bytes(out.size() - 1), bytes(0));

  // A window surface's order, red highest, and no alpha.
  ScreenToPixels(screen, out.data(), PixelLayout{16, 8, 0, 0});
  EXPECT_EQ(out[0], 0x00FF0482u);
  EXPECT_EQ(out[1], 0x0041C3FFu);
  EXPECT_EQ(out[2], 0u);
}

}  // namespace
}  // namespace beluna
