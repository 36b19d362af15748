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
// a w x h source at (x, y) covers inside the target.
struct Span {
  int x0, x1, y0, y1;
  bool Empty() const { return x0 >= x1 || y0 >= y1; }
};

Span Clip(int x, int y, int w, int h, const Surface& target) {
  return Span{std::max(x, 0), std::min(x + w, target.width), std::max(y, 0),
              std::min(y + h, target.height)};
}

// Eight pixels at a time: the bytes of `pixels` that are not transparent
// as a mask of whole bytes.
std::uint64_t OpaqueMask(std::uint64_t pixels) {
  constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Full;
  constexpr std::uint64_t kHigh = 0x8080808080808080ull;
  const std::uint64_t inverted = ~pixels;  // transparent bytes become 0
  const std::uint64_t nonZero = (((inverted & kLow7) + kLow7) | inverted) & kHigh;
  return (nonZero >> 7) * 0xFF;
}

// A word's bytes in the opposite order.
template <typename Word>
Word Reversed(Word word) {
  if constexpr (sizeof(Word) == 8) {
    return __builtin_bswap64(word);
  } else if constexpr (sizeof(Word) == 4) {
    return __builtin_bswap32(word);
  } else if constexpr (sizeof(Word) == 2) {
    return __builtin_bswap16(word);
  } else {
    return word;
  }
}

// Writes sizeof(Word) source pixels, those from i on (read downwards from
// `src` when mirrored), at dst + i; transparent ones leave what is there.
// Without a branch on the pixels, which vary too much to predict.
template <typename Word, bool kMirrored>
void Put(std::uint8_t* dst, const std::uint8_t* src, int i, bool transparent) {
  constexpr int kBytes = sizeof(Word);
  Word pixels;
  if constexpr (kMirrored) {
    std::memcpy(&pixels, src - i - (kBytes - 1), kBytes);
    pixels = Reversed(pixels);
  } else {
    std::memcpy(&pixels, src + i, kBytes);
  }
  if (transparent) {
    Word under;
    std::memcpy(&under, dst + i, kBytes);
    const auto mask = static_cast<Word>(OpaqueMask(pixels));
    pixels = static_cast<Word>(under ^ ((under ^ pixels) & mask));
  }
  std::memcpy(dst + i, &pixels, kBytes);
}

// One row of `width` pixels into dst; mirrored rows read src downwards.
// Eight pixels at a time, then four, two and one.
template <bool kMirrored>
void CopyRow(std::uint8_t* dst, const std::uint8_t* src, int width, bool transparent) {
  if (!kMirrored && !transparent) {
    std::memcpy(dst, src, static_cast<std::size_t>(width));
    return;
  }
  int i = 0;
  for (; i + 8 <= width; i += 8) Put<std::uint64_t, kMirrored>(dst, src, i, transparent);
  if (width - i >= 4) {
    Put<std::uint32_t, kMirrored>(dst, src, i, transparent);
    i += 4;
  }
  if (width - i >= 2) {
    Put<std::uint16_t, kMirrored>(dst, src, i, transparent);
    i += 2;
  }
  if (width - i >= 1) Put<std::uint8_t, kMirrored>(dst, src, i, transparent);
}

template <bool kMirrored>
void Draw(Surface target, ConstBlock source, int x, int y, bool transparent) {
  const BlockSize s = SizeOf(source);
  const Span span = Clip(x, y, s.width, s.height, target);
  if (span.Empty()) return;
  const std::uint8_t* in = Pixels(source);
  const int width = span.x1 - span.x0;
  if (!kMirrored && !transparent && width == s.width && width == target.width) {
    // Whole rows on both sides, back to back: one copy.
    std::memcpy(target.pixels + static_cast<std::ptrdiff_t>(span.y0) * width,
                in + static_cast<std::ptrdiff_t>(span.y0 - y) * width,
                static_cast<std::size_t>(span.y1 - span.y0) * static_cast<std::size_t>(width));
    return;
  }
  for (int ty = span.y0; ty < span.y1; ++ty) {
    std::uint8_t* dst = target.pixels + static_cast<std::ptrdiff_t>(ty) * target.width + span.x0;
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

void DrawHLine(Surface target, int x1, int x2, int y, int colour) {
  if (y < 0 || y >= target.height) return;
  x1 = std::max(x1, 0);
  x2 = std::min(x2, target.width - 1);
  if (x1 > x2) return;
  std::memset(target.pixels + static_cast<std::ptrdiff_t>(y) * target.width + x1, colour & 0xFF,
              static_cast<std::size_t>(x2 - x1 + 1));
}

void DrawVLine(Surface target, int x, int y1, int y2, int colour) {
  if (x < 0 || x >= target.width) return;
  y1 = std::max(y1, 0);
  y2 = std::min(y2, target.height - 1);
  std::uint8_t* p = target.pixels + x;
  for (int y = y1; y <= y2; ++y) p[static_cast<std::ptrdiff_t>(y) * target.width] =
      static_cast<std::uint8_t>(colour);
}

void FillRect(Surface target, int x, int y, int width, int height, int colour) {
  const Span span = Clip(x, y, width, height, target);
  if (span.Empty()) return;
  for (int row = span.y0; row < span.y1; ++row) {
    std::memset(target.pixels + static_cast<std::ptrdiff_t>(row) * target.width + span.x0,
                colour & 0xFF, static_cast<std::size_t>(span.x1 - span.x0));
  }
}

void DrawBlock(Surface target, ConstBlock source, int x, int y, bool transparent) {
  Draw<false>(target, source, x, y, transparent);
}

void DrawBlockMirrored(Surface target, ConstBlock source, int x, int y, bool transparent) {
  Draw<true>(target, source, x, y, transparent);
}

}  // namespace beluna
