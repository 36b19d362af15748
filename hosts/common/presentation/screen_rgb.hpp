// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The indexed screen as 32-bit pixels for presenting it: one palette lookup
// for every machine, into the byte order the pixels go to. The page's canvas
// and the window's texture (SDL_PIXELFORMAT_RGBA32) take red, green, blue,
// then an opaque alpha, in memory; a window surface takes its own order.
#pragma once

#include <bit>
#include <cstdint>

#include "platform/services/machine.hpp"

namespace beluna {

// Where each colour component sits in a 32-bit pixel, as a shift, and the
// bits every pixel holds besides (an opaque alpha, or none).
struct PixelLayout {
  int redShift = 0;
  int greenShift = 8;
  int blueShift = 16;
  std::uint32_t opaque = 0;
};

// Red, green, blue and alpha bytes in that order in memory, whatever the
// machine's byte order.
inline constexpr PixelLayout kRgbaBytes = std::endian::native == std::endian::little
                                              ? PixelLayout{0, 8, 16, 0xFF000000u}
                                              : PixelLayout{24, 16, 8, 0x000000FFu};

// Writes the 320 x 200 pixels, looked up through the palette, to `out`.
void ScreenToPixels(const Screen& screen, std::uint32_t* out, PixelLayout layout = kRgbaBytes);

}  // namespace beluna
