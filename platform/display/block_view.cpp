// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The sizes and pixels of image blocks, limited to the buffers behind them.
#include "platform/display/block_view.hpp"

namespace beluna {
namespace {

// Bytes of pixel storage the buffer behind a block offers.
std::size_t PixelCapacity(std::size_t elements) { return elements > 2 ? (elements - 2) * 2 : 0; }

}  // namespace

BlockSize SizeOf(ConstBlock block) {
  if (block.size() < 2) return {0, 0};
  const int width = block[0] >> 3;
  int height = block[1];
  if (width == 0) return {0, 0};
  const std::size_t capacity = PixelCapacity(block.size());
  if (static_cast<std::size_t>(width) * static_cast<std::size_t>(height) > capacity) {
    height = static_cast<int>(capacity / static_cast<std::size_t>(width));
  }
  return {width, height};
}

std::uint8_t* Pixels(Block block) { return reinterpret_cast<std::uint8_t*>(block.data() + 2); }

const std::uint8_t* Pixels(ConstBlock block) {
  return reinterpret_cast<const std::uint8_t*>(block.data() + 2);
}

}  // namespace beluna
