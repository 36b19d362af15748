// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The built-in 8 x 8 character set used to print text on the screen
// (glyph g is bytes 8g to 8g + 7, one byte a row, bit 0 the leftmost pixel).
#pragma once

#include <array>
#include <cstdint>

namespace beluna {

extern const std::array<std::uint8_t, 2048> kBuiltinCharset;

}  // namespace beluna
