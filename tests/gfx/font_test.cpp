// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The 8 x 8 font: loading, glyph bits to pixels, strings and clipping.
#include "gfx/font.hpp"

#include <gtest/gtest.h>

#include "support/toolkit_support.hpp"

namespace beluna {
namespace {

using testing::FileFixture;

using FontTable = std::vector<std::uint16_t>;

// A font whose glyph `code` has the given eight row bytes; all others blank.
FontTable FontWith(int code, std::array<std::uint8_t, 8> rows) {
  // 1024 elements hold the 256 glyphs of eight row bytes each; the 1025th is the spare that
  // loading must leave alone.
  FontTable font(1025, 0);
  auto* bytes = reinterpret_cast<std::uint8_t*>(font.data());
  // One byte per row, glyphs back to back: row 7 of glyph 200 is byte 1607.
  for (int r = 0; r < 8; ++r) bytes[8 * code + r] = rows[static_cast<std::size_t>(r)];
  return font;
}

struct Target {
  Target(int w, int h, int colour = 3) : elements(ElementsFor(w, h) + 4, 0xEEEE), width(w) {
    CreateBlock(elements, w, h, colour);
  }
  std::uint8_t At(int x, int y) const { return Pixels(ConstBlock(elements))[y * width + x]; }
  std::vector<std::uint16_t> elements;
  int width;
};

TEST(Font, LoadReadsTheFileInOrder) {
  FileFixture dir;
  std::string bytes;
  // The file is 52 bytes longer than a font, so the excess has to be ignored. Stepping by 7 makes
  // neighbouring bytes differ, which exposes swapped or shifted ones.
  for (int i = 0; i < 2100; ++i) bytes += static_cast<char>((i * 7) & 0xFF);
  dir.Write("data/font.8x8", bytes);
  FontTable font(1025, 0xFFFF);
  LoadFont(font, "data\\font.8x8");
  const auto* loaded = reinterpret_cast<const std::uint8_t*>(font.data());
  for (int i = 0; i < 2048; ++i) ASSERT_EQ(loaded[i], (i * 7) & 0xFF) << i;
  EXPECT_EQ(font[1024], 0xFFFF);  // the spare element is not part of the font
}

TEST(Font, MissingOrShortFilesGiveBlankGlyphs) {
  FileFixture dir;
  dir.Write("data/short.8x8", std::string(10, '\xFF'));
  FontTable font(1025, 0xFFFF);
  // This file was never written: the load must clear the 0xFFFF filling, not keep it.
  LoadFont(font, "data\\font.8x8");
  for (int i = 0; i < 1024; ++i) ASSERT_EQ(font[static_cast<std::size_t>(i)], 0) << i;
  LoadFont(font, "data\\short.8x8");
  // Ten bytes fill elements 0 to 4; from element 5 on the font is blank.
  EXPECT_EQ(font[4], 0xFFFF);
  EXPECT_EQ(font[5], 0);
  EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"data", "data/short.8x8"}));
  // 200 bytes cannot hold a font, so the load fails even though this file has only ten bytes.
  FontTable small(100);
  const auto error = testing::ErrorOf([&] { LoadFont(small, "data\\short.8x8"); });
  ASSERT_TRUE(error);
  EXPECT_EQ(error->module, Module::Gratools);
}

TEST(Font, RowBitsBecomePixels) {
  // Bit 0 is the leftmost pixel: row byte 1 sets column 0 and 128 sets column 7.
  const struct {
    std::uint8_t row;
    std::vector<int> columns;  // set columns, relative to x
  } cases[] = {{1, {0}}, {128, {7}}, {0, {}}, {0x81, {0, 7}}, {0xFF, {0, 1, 2, 3, 4, 5, 6, 7}}};
  for (const auto& c : cases) {
    const FontTable font = FontWith(200, {c.row, 0, 0, 0, 0, 0, 0, c.row});
    Target t(20, 12);
    // Colour 275 draws as 19, its low eight bits. Only glyph rows 0 and 7 have bits, hence the
    // pixel rows 2 and 9 below.
    DrawGlyph(t.elements, font, 5, 2, 200, 256 + 19);
    for (int y = 0; y < 12; ++y) {
      for (int x = 0; x < 20; ++x) {
        const bool set = (y == 2 || y == 9) &&
                         std::find(c.columns.begin(), c.columns.end(), x - 5) != c.columns.end();
        ASSERT_EQ(t.At(x, y), set ? 19 : 3) << "row byte " << int(c.row) << " at " << x << "," << y;
      }
    }
  }
}

TEST(Font, TextAdvancesEightPixelsAndKeepsTheBackground) {
  FontTable font = FontWith(65, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
  // "B" gets a single pixel, row 3 column 0. As the second character it lands at x 10 + 8 = 18, y
  // 30 + 3 = 33.
  reinterpret_cast<std::uint8_t*>(font.data())[8 * 66 + 3] = 0x01;
  Target t(40, 40);
  DrawText(t.elements, font, 10, 30, "AB", 19);
  for (int y = 30; y < 38; ++y) {
    for (int x = 10; x < 18; ++x) ASSERT_EQ(t.At(x, y), 19);
  }
  EXPECT_EQ(t.At(18, 33), 19);
  EXPECT_EQ(t.At(19, 33), 3);
  EXPECT_EQ(t.At(9, 30), 3);
  const auto once = t.elements;
  DrawText(t.elements, font, 10, 30, "AB", 19);
  EXPECT_EQ(t.elements, once);
  DrawText(t.elements, font, 0, 0, "", 19);
  EXPECT_EQ(t.elements, once);
}

TEST(Font, TextClippedAtTheTargetsEdges) {
  const FontTable font = FontWith(65, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
  Target t(12, 10);
  // Columns 3 to 7 and rows 2 to 7 remain, so (4, 5) is the last pixel drawn.
  DrawText(t.elements, font, -3, -2, "A", 19);
  // Only the first letter shows, at x 9 to 11 and y 6 to 9; the next would start at x 17.
  DrawText(t.elements, font, 9, 6, "AAAA", 19);
  DrawText(t.elements, font, 200, 200, "A", 19);
  // Code 300 is beyond the 256 glyphs; (5, 5), inside its cell, must stay background.
  DrawGlyph(t.elements, font, 0, 0, 300, 19);
  EXPECT_EQ(t.At(0, 0), 19);
  EXPECT_EQ(t.At(4, 5), 19);
  EXPECT_EQ(t.At(5, 5), 3);
  EXPECT_EQ(t.At(11, 9), 19);
  EXPECT_EQ(t.At(8, 9), 3);
  // Skips the 4 header bytes and the 12 x 10 pixels.
  const auto* spare = reinterpret_cast<const std::uint8_t*>(t.elements.data()) + 4 + 120;
  for (int i = 0; i < 8; ++i) EXPECT_EQ(spare[i], 0xEE) << "nothing written past the block";
}

}  // namespace
}  // namespace beluna
