// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The 8 x 8 font: 256 glyphs written as "glyph N" and eight rows of '#'
// (set) and '.' (clear), in code order; lines starting with "# " are
// comments. Compiled to 2048 bytes, bit 0 the leftmost pixel.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace beluna::assetc {

using FontBytes = std::array<std::uint8_t, 2048>;

FontBytes ReadFont(const std::string& path);
// C++ source defining beluna::kBuiltinCharset with the same glyphs.
std::string CharsetSource(const FontBytes& font);

}  // namespace beluna::assetc
