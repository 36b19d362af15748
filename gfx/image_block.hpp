// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Image blocks and the raster primitives that write into them.
//
// A block lives in a buffer of 16-bit elements: element 0 holds the width
// times 8, element 1 the height, then width x height pixel bytes row by row.
// A Block is a view from the block's first element to the end of the buffer
// that holds it, so every primitive knows how far it may write. Calls that
// keep inside the target behave exactly as the classic primitives; anything
// reaching outside the target (or beyond the source's buffer) is clipped.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace beluna {

using Block = std::span<std::uint16_t>;
using ConstBlock = std::span<const std::uint16_t>;

// Pixel value that the transparent draws skip.
inline constexpr std::uint8_t kTransparent = 255;

// Width and height as the header says, limited to what the buffer can hold
// (a header claiming more rows than the buffer has yields only whole rows
// that fit).
struct BlockSize {
  int width;
  int height;
};
BlockSize SizeOf(ConstBlock block);

// Pixel bytes of a block (starting after the 4 header bytes).
std::uint8_t* Pixels(Block block);
const std::uint8_t* Pixels(ConstBlock block);

// Number of 16-bit elements a width x height block needs, header included.
constexpr std::size_t ElementsFor(int width, int height) {
  return 2 + (static_cast<std::size_t>(width) * static_cast<std::size_t>(height) + 1) / 2;
}

void CreateBlock(Block block, int width, int height, int colour);
void CopyBlock(ConstBlock source, Block target, int width, int height);
void DrawHLine(Block block, int x1, int x2, int y, int colour);
void DrawVLine(Block block, int x, int y1, int y2, int colour);
void FillRect(Block block, int x, int y, int width, int height, int colour);
void DrawBlock(Block target, ConstBlock source, int x, int y, bool transparent);
void DrawBlockMirrored(Block target, ConstBlock source, int x, int y, bool transparent);

}  // namespace beluna
