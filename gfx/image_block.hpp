// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Image blocks and the raster primitives that write into them.
//
// Blocks are the plain views of platform/display/block_view.hpp. Calls that
// keep inside the target behave exactly as the classic primitives; anything
// reaching outside the target (or beyond the source's buffer) is clipped.
#pragma once

#include <cstdint>

#include "platform/display/block_view.hpp"

namespace beluna {

// Pixel value that the transparent draws skip.
inline constexpr std::uint8_t kTransparent = 255;

void CreateBlock(Block block, int width, int height, int colour);
void CopyBlock(ConstBlock source, Block target, int width, int height);
void DrawHLine(Block block, int x1, int x2, int y, int colour);
void DrawVLine(Block block, int x, int y1, int y2, int colour);
void FillRect(Block block, int x, int y, int width, int height, int colour);
void DrawBlock(Block target, ConstBlock source, int x, int y, bool transparent);
void DrawBlockMirrored(Block target, ConstBlock source, int x, int y, bool transparent);

}  // namespace beluna
