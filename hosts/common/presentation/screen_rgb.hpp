// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The indexed screen as 32-bit ARGB pixels, for presenting it.
#pragma once

#include <array>
#include <cstdint>

#include "platform/services/machine.hpp"

namespace beluna {

// The 256 registers as opaque ARGB8888 colours.
std::array<std::uint32_t, 256> ArgbPalette(const Screen& screen);

// Writes 320 x 200 ARGB8888 pixels through the palette, or only `rows`
// rows from row `first` (into the same place of `out`).
void ScreenToArgb(const Screen& screen, std::uint32_t* out, int first = 0,
                  int rows = kScreenHeight);

}  // namespace beluna
