// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Image blocks as plain views, for every layer that reads or writes one (the
// toolkit draws into them, the block output puts them on the screen).
//
// A block lives in a buffer of 16-bit elements: element 0 holds the width
// times 8, element 1 the height, then width x height pixel bytes row by row.
// A Block is a view from the block's first element to the end of the buffer
// that holds it, so every reader knows how far it may go.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace beluna {

using Block = std::span<std::uint16_t>;
using ConstBlock = std::span<const std::uint16_t>;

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

}  // namespace beluna
