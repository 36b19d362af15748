// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Character cells, the text cursor and scrolling.
#include "platform/display/text_console.hpp"

#include <cstring>

#include "platform/display/builtin_charset.hpp"

namespace beluna {
namespace {

constexpr std::uint8_t kInk = 15;
constexpr std::uint8_t kPaper = 0;
constexpr int kScrollRows = TextConsole::kRows * 8;  // pixel rows 0 to 191

}  // namespace

void TextConsole::DrawCell(Screen& screen, unsigned char code) const {
  const int left = (column_ - 1) * 8;
  const int top = (row_ - 1) * 8;
  for (int r = 0; r < 8; ++r) {
    const std::uint8_t bits = kBuiltinCharset[code * 8 + r];
    std::uint8_t* out = &screen.pixels[(top + r) * kScreenWidth + left];
    for (int b = 0; b < 8; ++b) out[b] = (bits >> b) & 1 ? kInk : kPaper;
  }
}

void TextConsole::LineEnd(Screen& screen) {
  column_ = 1;
  if (row_ < kRows) {
    ++row_;
    return;
  }
  std::memmove(screen.pixels.data(), screen.pixels.data() + 8 * kScreenWidth,
               (kScrollRows - 8) * kScreenWidth);
  std::memset(screen.pixels.data() + (kScrollRows - 8) * kScreenWidth, 0, 8 * kScreenWidth);
  screen.changed = true;
}

void TextConsole::Print(Screen& screen, std::string_view text) {
  for (char c : text) {
    if (c == '\r' || c == '\n') {
      LineEnd(screen);
      continue;
    }
    DrawCell(screen, static_cast<unsigned char>(c));
    screen.changed = true;
    if (++column_ > kColumns) LineEnd(screen);
  }
}

}  // namespace beluna
