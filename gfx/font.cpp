// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The 8 x 8 font: loading its 2048 bytes and drawing glyphs and strings,
// clipped at the target's edges.
#include "gfx/font.hpp"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "platform/files/files.hpp"
#include "platform/services/errors.hpp"
#include "platform/services/services.hpp"

namespace beluna {
namespace {

constexpr int kFontFile = 255;
constexpr std::size_t kFontBytes = 2048;
constexpr std::uint16_t kSiteFontTooSmall = 0x0450;

// The eight pixels of each glyph row byte as bytes of 0xFF (bit set) or 0,
// bit 0 first.
constexpr std::array<std::array<std::uint8_t, 8>, 256> kRowMasks = [] {
  std::array<std::array<std::uint8_t, 8>, 256> masks{};
  for (int bits = 0; bits < 256; ++bits) {
    for (int b = 0; b < 8; ++b) masks[bits][b] = (bits >> b) & 1 ? 0xFF : 0;
  }
  return masks;
}();

struct FontFile {
  explicit FontFile(std::string_view name) { OpenFile(name, kFontFile, FileMode::Binary); }
  ~FontFile() { CloseFile(kFontFile); }
  FontFile(const FontFile&) = delete;
  FontFile& operator=(const FontFile&) = delete;
};

}  // namespace

void LoadFont(std::span<std::uint16_t> font, std::string_view fileName) {
  ModuleScope scope(Module::Gratools);
  if (font.size() * 2 < kFontBytes) {
    Fail(ErrorCode::IllegalFunctionCall, kSiteFontTooSmall,
         std::string(fileName) + ": font table smaller than 2048 bytes");
  }
  const FontFile file(fileName);
  // A short or missing file leaves its missing glyph rows blank.
  const std::int32_t length = FileLength(kFontFile);
  if (length == 0) {
    Warn(std::string(fileName) + ": missing or empty, every glyph is blank");
  } else if (length < static_cast<std::int32_t>(kFontBytes)) {
    Warn(std::string(fileName) + ": " + std::to_string(length) +
         " of 2048 bytes, the glyphs past them are blank");
  }
  std::array<std::uint8_t, kFontBytes> bytes{};
  ReadBytes(kFontFile, 1, bytes);
  std::memcpy(font.data(), bytes.data(), kFontBytes);
}

void DrawGlyph(Block target, FontView font, int x, int y, int code, int colour) {
  if (code < 0 || code > 255 || font.size() * 2 < kFontBytes) return;
  const BlockSize size = SizeOf(target);
  const auto* rows = reinterpret_cast<const std::uint8_t*>(font.data()) + 8 * code;
  std::uint8_t* pixels = Pixels(target);
  const int firstRow = std::max(0, -y), lastRow = std::min(8, size.height - y);
  const int firstColumn = std::max(0, -x), lastColumn = std::min(8, size.width - x);
  if (firstColumn == 0 && lastColumn == 8) {
    // A whole glyph row at a time, through the mask of its set bits.
    const std::uint64_t ink = 0x0101010101010101ull * static_cast<std::uint8_t>(colour);
    for (int r = firstRow; r < lastRow; ++r) {
      std::uint8_t* out = pixels + static_cast<std::ptrdiff_t>(y + r) * size.width + x;
      std::uint64_t mask, under;
      std::memcpy(&mask, kRowMasks[rows[r]].data(), 8);
      std::memcpy(&under, out, 8);
      under ^= (under ^ ink) & mask;
      std::memcpy(out, &under, 8);
    }
    return;
  }
  for (int r = firstRow; r < lastRow; ++r) {
    std::uint8_t* out = pixels + static_cast<std::ptrdiff_t>(y + r) * size.width + x;
    for (int b = firstColumn; b < lastColumn; ++b) {
      if (rows[r] & (1 << b)) out[b] = static_cast<std::uint8_t>(colour);
    }
  }
}

int DrawText(Block target, FontView font, int x, int y, std::string_view text, int colour) {
  const int right = SizeOf(target).width;
  std::int64_t left = x;
  for (const char c : text) {
    if (left >= right) return right;
    if (left > -8)
      DrawGlyph(target, font, static_cast<int>(left), y, static_cast<unsigned char>(c), colour);
    left += 8;
  }
  return static_cast<int>(std::min<std::int64_t>(left, right));
}

}  // namespace beluna
