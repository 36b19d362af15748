// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The palette the 320 x 200 mode starts with: the 16 standard colours, a
// grey ramp, three rings of 24 hues at three strengths, and black.
#pragma once

#include <array>
#include <cstdint>

namespace beluna {

using Palette = std::array<std::array<std::uint8_t, 3>, 256>;

const Palette& DefaultPalette();

}  // namespace beluna
