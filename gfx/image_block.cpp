// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Raster primitives over image blocks, clipped to the target block.
#include "gfx/image_block.hpp"

#include <algorithm>
#include <cstring>

#include "platform/services/errors.hpp"

namespace beluna {
namespace {

constexpr std::uint16_t kSiteCreateBlock = 0x0210;

// The rectangle of target columns [x0, x1) and rows [y0, y1) that a draw of
// a w x h source at (x, y) covers inside a target of tw x th.
struct Span {
  int x0, x1, y0, y1;
  bool Empty() const { return x0 >= x1 || y0 >= y1; }
};

Span Clip(int x, int y, int w, int h, BlockSize target) {
  return Span{std::max(x, 0), std::min(x + w, target.width), std::max(y, 0),
              std::min(y + h, target.height)};
}

// One row of `width` pixels into dst, pixel by pixel; mirrored rows read
// src downwards. Transparent pixels leave what is under them.
template <bool kMirrored>
void CopyRow(std::uint8_t* dst, const std::uint8_t* src, int width, bool transparent) {
  if (!kMirrored && !transparent) {
    std::memcpy(dst, src, static_cast<std::size_t>(width));
    return;
  }
  for (int i = 0; i < width; ++i) {
    const std::uint8_t pixel = kMirrored ? src[-i] : src[i];
    if (!transparent || pixel != kTransparent) dst[i] = pixel;
  }
}

template <bool kMirrored>
void Draw(Block target, ConstBlock source, int x, int y, bool transparent) {
  const BlockSize t = SizeOf(target);
  const BlockSize s = SizeOf(source);
  const Span span = Clip(x, y, s.width, s.height, t);
  if (span.Empty()) return;
  std::uint8_t* out = Pixels(target);
  const std::uint8_t* in = Pixels(source);
  const int width = span.x1 - span.x0;
  for (int ty = span.y0; ty < span.y1; ++ty) {
    std::uint8_t* dst = out + static_cast<std::ptrdiff_t>(ty) * t.width + span.x0;
    const std::uint8_t* row = in + static_cast<std::ptrdiff_t>(ty - y) * s.width;
    // Target column tx shows source column tx - x, or w - 1 - (tx - x) mirrored.
    const std::uint8_t* src = kMirrored ? row + (s.width - 1 - (span.x0 - x)) : row + (span.x0 - x);
    CopyRow<kMirrored>(dst, src, width, transparent);
  }
}

}  // namespace

void CreateBlock(Block block, int width, int height, int colour) {
  if (width < 0 || height < 0 || width > 8191 || ElementsFor(width, height) > block.size()) {
    ModuleScope scope(Module::Gratools);
    Fail(ErrorCode::IllegalFunctionCall, kSiteCreateBlock, "image block larger than its buffer");
  }
  block[0] = static_cast<std::uint16_t>(width * 8);
  block[1] = static_cast<std::uint16_t>(height);
  std::memset(Pixels(block), colour & 0xFF,
              static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
}

void CopyBlock(ConstBlock source, Block target, int width, int height) {
  if (width < 0 || height < 0) return;
  std::size_t bytes = 4 + static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  bytes = std::min({bytes, source.size() * 2, target.size() * 2});
  std::memmove(target.data(), source.data(), bytes);
}

void DrawHLine(Block block, int x1, int x2, int y, int colour) {
  const BlockSize size = SizeOf(block);
  if (y < 0 || y >= size.height) return;
  x1 = std::max(x1, 0);
  x2 = std::min(x2, size.width - 1);
  if (x1 > x2) return;
  std::memset(Pixels(block) + static_cast<std::ptrdiff_t>(y) * size.width + x1, colour & 0xFF,
              static_cast<std::size_t>(x2 - x1 + 1));
}

void DrawVLine(Block block, int x, int y1, int y2, int colour) {
  const BlockSize size = SizeOf(block);
  if (x < 0 || x >= size.width) return;
  y1 = std::max(y1, 0);
  y2 = std::min(y2, size.height - 1);
  std::uint8_t* p = Pixels(block) + x;
  for (int y = y1; y <= y2; ++y)
    p[static_cast<std::ptrdiff_t>(y) * size.width] = static_cast<std::uint8_t>(colour);
}

void FillRect(Block block, int x, int y, int width, int height, int colour) {
  const BlockSize size = SizeOf(block);
  const Span span = Clip(x, y, width, height, size);
  if (span.Empty()) return;
  std::uint8_t* p = Pixels(block);
  for (int row = span.y0; row < span.y1; ++row) {
    std::memset(p + static_cast<std::ptrdiff_t>(row) * size.width + span.x0, colour & 0xFF,
                static_cast<std::size_t>(span.x1 - span.x0));
  }
}

void DrawBlock(Block target, ConstBlock source, int x, int y, bool transparent) {
  Draw<false>(target, source, x, y, transparent);
}

void DrawBlockMirrored(Block target, ConstBlock source, int x, int y, bool transparent) {
  Draw<true>(target, source, x, y, transparent);
}

}  // namespace beluna
