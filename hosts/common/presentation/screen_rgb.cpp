// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Palette lookup of the whole screen.
#include "hosts/common/presentation/screen_rgb.hpp"

#include <array>

namespace beluna {

void ScreenToPixels(const Screen& screen, std::uint32_t* out, PixelLayout layout) {
  std::array<std::uint32_t, 256> lookup;
  for (std::size_t i = 0; i < lookup.size(); ++i) {
    const auto& rgb = screen.palette[i];
    lookup[i] = layout.opaque | std::uint32_t{WidenComponent(rgb[0])} << layout.redShift |
                std::uint32_t{WidenComponent(rgb[1])} << layout.greenShift |
                std::uint32_t{WidenComponent(rgb[2])} << layout.blueShift;
  }
  for (std::size_t i = 0; i < screen.pixels.size(); ++i) out[i] = lookup[screen.pixels[i]];
}

}  // namespace beluna
