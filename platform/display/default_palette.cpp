// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Builds the display mode's default palette once.
#include "platform/display/default_palette.hpp"

namespace beluna {
namespace {

// Walks the 24-step hue ring blue -> magenta -> red -> yellow -> green ->
// cyan -> blue with the five levels of one strength.
void AddHueRing(Palette& palette, int& next, const std::array<std::uint8_t, 5>& l) {
  auto add = [&](int r, int g, int b) { palette[next++] = {l[r], l[g], l[b]}; };
  for (int i = 0; i < 4; ++i) add(i, 0, 4);  // blue towards magenta
  for (int i = 4; i > 0; --i) add(4, 0, i);  // magenta towards red
  for (int i = 0; i < 4; ++i) add(4, i, 0);  // red towards yellow
  for (int i = 4; i > 0; --i) add(i, 4, 0);  // yellow towards green
  for (int i = 0; i < 4; ++i) add(0, 4, i);  // green towards cyan
  for (int i = 4; i > 0; --i) add(0, i, 4);  // cyan towards blue
}

Palette Build() {
  Palette palette{};
  static constexpr std::uint8_t kStandard[16][3] = {
      {0, 0, 0},    {0, 0, 42},   {0, 42, 0},   {0, 42, 42},  {42, 0, 0},   {42, 0, 42},
      {42, 21, 0},  {42, 42, 42}, {21, 21, 21}, {21, 21, 63}, {21, 63, 21}, {21, 63, 63},
      {63, 21, 21}, {63, 21, 63}, {63, 63, 21}, {63, 63, 63}};
  for (int i = 0; i < 16; ++i) palette[i] = {kStandard[i][0], kStandard[i][1], kStandard[i][2]};
  static constexpr std::uint8_t kGreys[16] = {0,  5,  8,  11, 14, 17, 20, 24,
                                              28, 32, 36, 40, 45, 50, 56, 63};
  for (int i = 0; i < 16; ++i) palette[16 + i] = {kGreys[i], kGreys[i], kGreys[i]};
  static constexpr std::array<std::uint8_t, 5> kLevels[9] = {
      {0, 16, 31, 47, 63}, {31, 39, 47, 55, 63}, {45, 49, 54, 58, 63},
      {0, 7, 14, 21, 28},  {14, 17, 21, 24, 28}, {20, 22, 24, 26, 28},
      {0, 4, 8, 12, 16},   {8, 10, 12, 14, 16},  {11, 12, 13, 15, 16}};
  int next = 32;
  for (const auto& levels : kLevels) AddHueRing(palette, next, levels);
  return palette;  // registers 248 to 255 stay black
}

}  // namespace

const Palette& DefaultPalette() {
  static const Palette palette = Build();
  return palette;
}

}  // namespace beluna
