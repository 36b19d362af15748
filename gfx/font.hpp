// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The 8 x 8 bitmap font: 256 glyphs of 8 row bytes, bit 0 the leftmost pixel.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "gfx/image_block.hpp"

namespace beluna {

using FontView = std::span<const std::uint16_t>;

void LoadFont(std::span<std::uint16_t> font, std::string_view fileName);
// Set bits become pixels of `colour`; clear bits leave the target alone.
void DrawGlyph(Block target, FontView font, int x, int y, int code, int colour);
// Draws the glyphs of `text` from x, 8 pixels apart, and returns the column
// after the last one, held at the target's right edge: a text of any length
// costs only the glyphs that show, and pieces drawn one after the other line
// up without building a string.
int DrawText(Block target, FontView font, int x, int y, std::string_view text, int colour);

}  // namespace beluna
