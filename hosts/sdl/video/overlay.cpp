// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Dimming and labels in 32-bit pixels, with the built-in character set, and
// where the overlay puts its labels.
#include "hosts/sdl/video/overlay.hpp"

#include <algorithm>

#include "platform/display/builtin_charset.hpp"
#include "platform/services/screen_size.hpp"

namespace beluna {
namespace {

constexpr std::uint32_t kLabelInk = 0xFFF0F0F0u;
constexpr std::uint32_t kLabelBox = 0xFF202020u;

void Fill(std::uint32_t* pixels, int pitch, int w, int h, int x, int y, int fw, int fh,
          std::uint32_t colour) {
  const int x0 = std::max(x, 0), x1 = std::min(x + fw, w);
  const int y0 = std::max(y, 0), y1 = std::min(y + fh, h);
  for (int row = y0; row < y1; ++row) {
    std::fill(pixels + static_cast<std::ptrdiff_t>(row) * pitch + x0,
              pixels + static_cast<std::ptrdiff_t>(row) * pitch + std::max(x0, x1), colour);
  }
}

}  // namespace

void DimPixels(std::uint32_t* pixels, int pitch, int w, int h, std::uint32_t alpha) {
  for (int row = 0; row < h; ++row) {
    std::uint32_t* p = pixels + static_cast<std::ptrdiff_t>(row) * pitch;
    for (int i = 0; i < w; ++i) p[i] = (p[i] & alpha) | ((p[i] >> 1) & 0x7F7F7F7Fu & ~alpha);
  }
}

int LabelWidth(std::string_view text, int scale) {
  return static_cast<int>(text.size() + 1) * 8 * scale;
}

int LabelHeight(int scale) { return 16 * scale; }

void DrawLabel(std::uint32_t* pixels, int pitch, int w, int h, int x, int y, int scale,
               std::string_view text) {
  Fill(pixels, pitch, w, h, x, y, LabelWidth(text, scale), LabelHeight(scale), kLabelBox);
  const int margin = 4 * scale;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const unsigned char code = static_cast<unsigned char>(text[i]);
    for (int r = 0; r < 8; ++r) {
      const std::uint8_t bits = kBuiltinCharset[code * 8u + static_cast<unsigned>(r)];
      for (int b = 0; b < 8; ++b) {
        if ((bits & (1 << b)) == 0) continue;
        Fill(pixels, pitch, w, h, x + margin + (static_cast<int>(i) * 8 + b) * scale,
             y + margin + r * scale, scale, scale, kLabelInk);
      }
    }
  }
}

void Overlay::DrawLabels(std::uint32_t* pixels, int pitch, int w, int h) const {
  // Labels a little larger than the game's own text at this size.
  const int scale = std::max(1, h / kScreenHeight);
  if (paused) {
    constexpr std::string_view kPaused = "Paused";
    DrawLabel(pixels, pitch, w, h, (w - LabelWidth(kPaused, scale)) / 2,
              (h - LabelHeight(scale)) / 2, scale, kPaused);
  }
  if (note.empty()) return;
  // A long note (a screenshot's reason) drawn smaller until it fits.
  int noteScale = scale;
  while (noteScale > 1 && LabelWidth(note, noteScale) + 8 * noteScale > w) --noteScale;
  DrawLabel(pixels, pitch, w, h, 4 * noteScale, 4 * noteScale, noteScale, note);
}

}  // namespace beluna
