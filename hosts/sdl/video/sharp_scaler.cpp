// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Precomputed taps and the row-by-row sharp scaling.
#include "hosts/sdl/video/sharp_scaler.hpp"

#include <algorithm>
#include <cstring>

namespace beluna {

std::uint32_t Mix(std::uint32_t a, std::uint32_t b, int weight) {
  // Bytes 0 and 2, then 1 and 3, each pair in the lanes of one product.
  constexpr std::uint32_t kLanes = 0x00FF00FFu;
  const std::uint32_t w = static_cast<std::uint32_t>(weight), v = 256 - w;
  const std::uint32_t low = (((a & kLanes) * v + (b & kLanes) * w) >> 8) & kLanes;
  const std::uint32_t high = (((a >> 8) & kLanes) * v + ((b >> 8) & kLanes) * w) & ~kLanes;
  return low | high;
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
  const std::vector<Tap> columns = Taps(width_, kScreenWidth);
  columnSources_.clear();
  seams_.clear();
  for (int x = 0; x < width_; ++x) {
    const Tap& t = columns[static_cast<std::size_t>(x)];
    columnSources_.push_back(static_cast<std::uint16_t>(t.a));
    if (t.weight != 0) seams_.emplace_back(x, t);
  }
  rows_ = Taps(height_, kScreenHeight);
  rowA_.assign(static_cast<std::size_t>(width_), 0);
  rowB_.assign(static_cast<std::size_t>(width_), 0);
}

void SharpScaler::ScaleRow(const ScreenPixels& screen, int row, std::uint32_t* out) const {
  // Each output column takes one pixel of the row, and the few columns at
  // the seams between source pixels mix two.
  const std::uint32_t* colours = &screen[static_cast<std::size_t>(row) * kScreenWidth];
  // (The sizes in locals: `out` might alias the members, as far as the
  // compiler knows, which would make it read them again at every pixel.)
  const std::uint16_t* sources = columnSources_.data();
  for (int x = 0, width = width_; x < width; ++x) out[x] = colours[sources[x]];
  for (const auto& [x, t] : seams_) out[x] = Mix(colours[t.a], colours[t.b], t.weight);
}

void SharpScaler::MixRows(const std::uint32_t* a, const std::uint32_t* b, int weight,
                          std::uint32_t* out) const {
  // Two pixels at a time as Mix does one: each channel's sum fits the 16
  // bits of its lane, so a 64-bit product serves four channels.
  constexpr std::uint64_t kLanes = 0x00FF00FF00FF00FFull;
  const std::uint64_t w = static_cast<std::uint64_t>(weight), v = 256 - w;
  const int width = width_;
  int x = 0;
  for (; x + 2 <= width; x += 2) {
    std::uint64_t pa, pb;
    std::memcpy(&pa, a + x, 8);
    std::memcpy(&pb, b + x, 8);
    const std::uint64_t low = (((pa & kLanes) * v + (pb & kLanes) * w) >> 8) & kLanes;
    const std::uint64_t high = (((pa >> 8) & kLanes) * v + ((pb >> 8) & kLanes) * w) & ~kLanes;
    const std::uint64_t mixed = low | high;
    std::memcpy(out + x, &mixed, 8);
  }
  if (x < width) out[x] = Mix(a[x], b[x], weight);
}

void SharpScaler::Scale(const ScreenPixels& screen, std::uint32_t* out, int pitch) {
  Runs runs;
  Scale(screen, ScreenRowSet().set(), out, pitch, runs);
}

int SharpScaler::Scale(const ScreenPixels& screen, const ScreenRowSet& rows, std::uint32_t* out,
                       int pitch, Runs& runs) {
  int cachedA = -1, cachedB = -1;
  int count = 0;
  for (int y = 0; y < height_; ++y) {
    const Tap& t = rows_[static_cast<std::size_t>(y)];
    const bool shown = rows[static_cast<std::size_t>(t.a)] ||
                       (t.weight != 0 && rows[static_cast<std::size_t>(t.b)]);
    if (!shown) continue;
    // A run goes on after a gap once every run is taken: the rows between
    // are as they were, so writing them out again does no harm.
    if (count > 0 && (runs[count - 1].first + runs[count - 1].count == y ||
                      count == static_cast<int>(runs.size()))) {
      runs[count - 1].count = y + 1 - runs[count - 1].first;
    } else {
      runs[count++] = {y, 1};
    }
    // Rows arrive in order, so the two source rows in use are cached.
    if (t.a != cachedA) {
      if (t.a == cachedB) {
        std::swap(rowA_, rowB_);
        cachedB = -1;
      } else {
        ScaleRow(screen, t.a, rowA_.data());
      }
      cachedA = t.a;
    }
    std::uint32_t* dst = out + static_cast<std::ptrdiff_t>(y) * pitch;
    if (t.weight == 0) {
      std::memcpy(dst, rowA_.data(), static_cast<std::size_t>(width_) * 4);
      continue;
    }
    if (t.b != cachedB) {
      ScaleRow(screen, t.b, rowB_.data());
      cachedB = t.b;
    }
    MixRows(rowA_.data(), rowB_.data(), t.weight, dst);
  }
  return count;
}

}  // namespace beluna
