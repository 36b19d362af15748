// Precomputed taps and the row-by-row sharp scaling.
#include "platform/display/sharp_scaler.hpp"

#include <algorithm>
#include <cstring>

#include "platform/display/screen_rgb.hpp"

namespace beluna {

std::uint32_t Mix(std::uint32_t a, std::uint32_t b, int weight) {
  const std::uint32_t w = static_cast<std::uint32_t>(weight), v = 256 - w;
  const std::uint32_t redBlue = (((a & 0xFF00FFu) * v + (b & 0xFF00FFu) * w) >> 8) & 0xFF00FFu;
  const std::uint32_t green = (((a & 0x00FF00u) * v + (b & 0x00FF00u) * w) >> 8) & 0x00FF00u;
  return 0xFF000000u | redBlue | green;
}

std::vector<SharpScaler::Tap> SharpScaler::Taps(int outSize, int sourceSize) {
  // The whole multiple at or above the output size, sampled at pixel
  // centres; neighbours in the multiple that show the same source pixel
  // need no mixing, so only the seams between source pixels are smoothed.
  const std::int64_t factor = std::max<std::int64_t>(1, (outSize + sourceSize - 1) / sourceSize);
  const std::int64_t virtualSize = sourceSize * factor;
  std::vector<Tap> taps(static_cast<std::size_t>(outSize));
  for (int i = 0; i < outSize; ++i) {
    std::int64_t pos = ((2 * i + 1) * virtualSize * 256) / (2 * outSize) - 128;
    pos = std::clamp<std::int64_t>(pos, 0, (virtualSize - 1) * 256);
    const std::int64_t cell = pos >> 8;
    const int a = static_cast<int>(cell / factor);
    const int b = static_cast<int>(std::min(cell + 1, virtualSize - 1) / factor);
    taps[static_cast<std::size_t>(i)] = {a, b, a == b ? 0 : static_cast<int>(pos & 255)};
  }
  return taps;
}

void SharpScaler::Configure(int width, int height) {
  if (width == width_ && height == height_) return;
  width_ = std::max(width, 1);
  height_ = std::max(height, 1);
  columns_ = Taps(width_, kScreenWidth);
  rows_ = Taps(height_, kScreenHeight);
  rowA_.assign(static_cast<std::size_t>(width_), 0);
  rowB_.assign(static_cast<std::size_t>(width_), 0);
}

void SharpScaler::ScaleRow(const Screen& screen, const std::uint32_t* lookup, int row,
                           std::uint32_t* out) const {
  const std::uint8_t* source = &screen.pixels[static_cast<std::size_t>(row) * kScreenWidth];
  for (int x = 0; x < width_; ++x) {
    const Tap& t = columns_[static_cast<std::size_t>(x)];
    const std::uint32_t a = lookup[source[t.a]];
    out[x] = t.weight == 0 ? a : Mix(a, lookup[source[t.b]], t.weight);
  }
}

void SharpScaler::Scale(const Screen& screen, std::uint32_t* out, int pitch) {
  const auto lookup = ArgbPalette(screen);
  int cachedA = -1, cachedB = -1;
  for (int y = 0; y < height_; ++y) {
    const Tap& t = rows_[static_cast<std::size_t>(y)];
    // Rows arrive in order, so the two source rows in use are cached.
    if (t.a != cachedA) {
      if (t.a == cachedB) {
        std::swap(rowA_, rowB_);
        cachedB = -1;
      } else {
        ScaleRow(screen, lookup.data(), t.a, rowA_.data());
      }
      cachedA = t.a;
    }
    std::uint32_t* dst = out + static_cast<std::ptrdiff_t>(y) * pitch;
    if (t.weight == 0) {
      std::memcpy(dst, rowA_.data(), static_cast<std::size_t>(width_) * 4);
      continue;
    }
    if (t.b != cachedB) {
      ScaleRow(screen, lookup.data(), t.b, rowB_.data());
      cachedB = t.b;
    }
    for (int x = 0; x < width_; ++x) dst[x] = Mix(rowA_[static_cast<std::size_t>(x)], rowB_[static_cast<std::size_t>(x)], t.weight);
  }
}

}  // namespace beluna
