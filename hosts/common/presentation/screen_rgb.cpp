// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Palette lookup of the whole screen.
#include "hosts/common/presentation/screen_rgb.hpp"

namespace beluna {

std::array<std::uint32_t, 256> ArgbPalette(const Screen& screen) {
  std::array<std::uint32_t, 256> lookup;
  for (int i = 0; i < 256; ++i) {
    lookup[i] = 0xFF000000u | (std::uint32_t{WidenComponent(screen.palette[i][0])} << 16) |
                (std::uint32_t{WidenComponent(screen.palette[i][1])} << 8) |
                WidenComponent(screen.palette[i][2]);
  }
  return lookup;
}

void ScreenToArgb(const Screen& screen, std::uint32_t* out, int first, int rows) {
  const auto lookup = ArgbPalette(screen);
  const std::size_t end = static_cast<std::size_t>(first + rows) * kScreenWidth;
  for (std::size_t i = static_cast<std::size_t>(first) * kScreenWidth; i < end; ++i) {
    out[i] = lookup[screen.pixels[i]];
  }
}

}  // namespace beluna
