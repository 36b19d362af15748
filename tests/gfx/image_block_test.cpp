// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Raster primitives: exact behaviour inside the target, clipping outside.
#include "gfx/image_block.hpp"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace beluna {
namespace {

// A block buffer of a given size, filled with a marker outside the block.
struct Canvas {
  // CreateBlock overwrites the marker only in the header and the pixels, so a changed marker
  // behind them reveals a write past the block.
  explicit Canvas(int width, int height, int colour = 0, std::size_t spare = 8)
      : elements(ElementsFor(width, height) + spare, 0xEEEE) {
    CreateBlock(elements, width, height, colour);
  }
  // The row stride comes from the block's own header, so the coordinates stay right for whatever
  // size it holds.
  std::uint8_t At(int x, int y) const {
    return Pixels(ConstBlock(elements))[y * SizeOf(elements).width + x];
  }
  int Count(std::uint8_t colour) const {
    const BlockSize size = SizeOf(elements);
    int n = 0;
    for (int i = 0; i < size.width * size.height; ++i)
      n += Pixels(ConstBlock(elements))[i] == colour;
    return n;
  }
  std::vector<std::uint16_t> elements;
};

// Pixels are given row by row. Nothing checks the list's length: it must not exceed width x
// height, and pixels it does not reach stay 0.
Canvas Source(int width, int height, std::initializer_list<std::uint8_t> pixels) {
  Canvas c(width, height);
  std::uint8_t* p = Pixels(Block(c.elements));
  for (std::uint8_t v : pixels) *p++ = v;
  return c;
}

TEST(ImageBlock, CreateWritesHeaderAndEveryPixel) {
  Canvas c(3, 3, 7);
  // The header holds the width in bits, 3 x 8 = 24, and then the height in pixels. Nine pixels
  // also end in the middle of an element, which tests the odd byte.
  EXPECT_EQ(c.elements[0], 24);
  EXPECT_EQ(c.elements[1], 3);
  EXPECT_EQ(c.Count(7), 9);
  // The byte after the ninth pixel is untouched.
  EXPECT_EQ(reinterpret_cast<const std::uint8_t*>(c.elements.data())[4 + 9], 0xEE);
}

TEST(ImageBlock, ColourUsesLowEightBits) {
  Canvas c(4, 2);
  DrawHLine(c.elements, 0, 3, 1, 256 + 9);
  EXPECT_EQ(c.At(2, 1), 9);
}

TEST(ImageBlock, LineAndRectExtents) {
  struct Case {
    const char* what;
    void (*draw)(Block);
    int expected;
  };
  // Both ends of a line are inclusive, while a rectangle takes a width and height. On the 10 x 8
  // block a 10 x 10 fill from (8, 6) keeps columns 8 and 9 of rows 6 and 7, so 4 pixels.
  const Case cases[] = {
      {"hline one pixel", [](Block b) { DrawHLine(b, 5, 5, 2, 1); }, 1},
      {"hline empty when x2 = x1 - 1", [](Block b) { DrawHLine(b, 5, 4, 2, 1); }, 0},
      {"vline one pixel", [](Block b) { DrawVLine(b, 3, 4, 4, 1); }, 1},
      {"vline inclusive", [](Block b) { DrawVLine(b, 3, 1, 6, 1); }, 6},
      {"fill width 0", [](Block b) { FillRect(b, 2, 2, 0, 3, 1); }, 0},
      {"fill 4 x 3", [](Block b) { FillRect(b, 2, 2, 4, 3, 1); }, 12},
      {"hline clipped", [](Block b) { DrawHLine(b, -5, 100, 0, 1); }, 10},
      {"vline clipped", [](Block b) { DrawVLine(b, 0, -3, 50, 1); }, 8},
      {"fill clipped", [](Block b) { FillRect(b, 8, 6, 10, 10, 1); }, 4},
      {"line off the block", [](Block b) { DrawHLine(b, 0, 9, 8, 1); }, 0},
  };
  for (const auto& c : cases) {
    Canvas canvas(10, 8);
    c.draw(canvas.elements);
    EXPECT_EQ(canvas.Count(1), c.expected) << c.what;
    EXPECT_EQ(canvas.elements.back(), 0xEEEE) << c.what;
  }
}

TEST(ImageBlock, DrawPlacesSourceRowsByTargetStride) {
  std::vector<std::uint16_t> target(ElementsFor(320, 10));
  CreateBlock(target, 320, 10, 0);
  Canvas source = Source(2, 2, {1, 2, 3, 4});
  // The second source row must land 320 bytes after the first, not 2: the target's width sets the
  // step between rows.
  DrawBlock(target, source.elements, 5, 7, false);
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(target.data());
  EXPECT_EQ(bytes[4 + 7 * 320 + 5], 1);
  EXPECT_EQ(bytes[4 + 7 * 320 + 6], 2);
  EXPECT_EQ(bytes[4 + 8 * 320 + 5], 3);
  EXPECT_EQ(bytes[4 + 8 * 320 + 6], 4);
}

TEST(ImageBlock, TransparentSkips255AndOpaqueCopiesIt) {
  Canvas source = Source(2, 2, {255, 255, 255, 255});
  // With transparency the four 255s leave all 16 background pixels; without it 255 is copied like
  // any other colour.
  Canvas a(4, 4, 3), b(4, 4, 3);
  DrawBlock(a.elements, source.elements, 1, 1, true);
  DrawBlock(b.elements, source.elements, 1, 1, false);
  EXPECT_EQ(a.Count(3), 16);
  EXPECT_EQ(b.Count(255), 4);
}

TEST(ImageBlock, MirroredReversesRows) {
  Canvas source = Source(3, 1, {4, 5, 6});
  Canvas target(5, 1);
  // x is the left edge of the drawn picture, mirrored or not, so the reversed row covers x 1 to 3.
  DrawBlockMirrored(target.elements, source.elements, 1, 0, false);
  EXPECT_EQ(target.At(1, 0), 6);
  EXPECT_EQ(target.At(2, 0), 5);
  EXPECT_EQ(target.At(3, 0), 4);
}

TEST(ImageBlock, DrawsClipAtEveryEdge) {
  Canvas source = Source(3, 2, {1, 2, 3, 4, 5, 6});
  struct Case {
    int x, y;
    bool mirrored;
    std::uint8_t topLeft;  // target pixel (0, 0) afterwards
    int drawn;
  };
  // Mirroring comes before clipping. At (-2, -1) only the second source row, 4 5 6, is left;
  // mirrored it reads 6 5 4, and its third pixel, 4, falls on (0, 0). Unmirrored the same place
  // shows 6.
  const Case cases[] = {
      {-1, 0, false, 2, 4}, {-2, -1, false, 6, 1}, {-1, 0, true, 2, 4}, {-2, -1, true, 4, 1},
      {3, 3, false, 0, 1},  {-3, 0, false, 0, 0},  {9, 9, false, 0, 0},
  };
  for (const auto& c : cases) {
    Canvas target(4, 4);
    if (c.mirrored) {
      DrawBlockMirrored(target.elements, source.elements, c.x, c.y, false);
    } else {
      DrawBlock(target.elements, source.elements, c.x, c.y, false);
    }
    EXPECT_EQ(target.At(0, 0), c.topLeft) << c.x << "," << c.y;
    // Counting non-zero pixels gives the number drawn, because the source has no 0 and the target
    // starts as all 0.
    EXPECT_EQ(16 - target.Count(0), c.drawn) << c.x << "," << c.y;
    EXPECT_EQ(target.elements.back(), 0xEEEE);
  }
}

// Every source pixel lands where it should and a transparent one leaves
// what was there, at every width, mirrored or not, clipped at either side
// or not; nothing is written past the target block.
TEST(ImageBlock, DrawsMatchPixelByPixelAtEveryWidth) {
  // The fixed seed gives the same pictures in each run, so a failure can be repeated. The unsigned
  // arithmetic wraps by definition, and the shift drops the low bits, which vary least in such a
  // generator.
  std::uint32_t seed = 1;
  auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 16; };
  int wrong = 0;
  for (int width = 1; width <= 27; ++width) {
    Canvas source(width, 3);
    std::uint8_t* in = Pixels(Block(source.elements));
    // About two pixels in five are transparent; the others stay below 200 and so can never be
    // mistaken for 255.
    for (int i = 0; i < width * 3; ++i) in[i] = next() % 5 < 2 ? kTransparent : next() % 200;
    for (const bool mirrored : {false, true}) {
      for (const bool transparent : {false, true}) {
        // In turn: three columns over the left edge, flush left, inside, flush right, and three
        // columns over the right edge. Pictures up to three wide are wholly off the target at the
        // first and last positions.
        for (const int x : {-3, 0, 5, 40 - width, 43 - width}) {
          Canvas target(40, 5, 7);
          std::uint8_t* out = Pixels(Block(target.elements));
          // The 200 pixels get the distinct values 0 to 199, so a background pixel that was moved
          // or overwritten shows up, as it would not on a plain fill.
          for (int i = 0; i < 40 * 5; ++i) out[i] = static_cast<std::uint8_t>(i);
          if (mirrored) {
            DrawBlockMirrored(target.elements, source.elements, x, 1, transparent);
          } else {
            DrawBlock(target.elements, source.elements, x, 1, transparent);
          }
          for (int ty = 0; ty < 5; ++ty) {
            for (int tx = 0; tx < 40; ++tx) {
              // Works backwards from the target pixel to the source pixel that should cover it.
              // With width 3 and x 5, target column 5 takes source column 0, or column 2 when
              // mirrored. The picture is drawn at y 1, hence ty - 1.
              const int sx = mirrored ? width - 1 - (tx - x) : tx - x, sy = ty - 1;
              int expected = ty * 40 + tx;
              if (sx >= 0 && sx < width && sy >= 0 && sy < 3) {
                const std::uint8_t pixel = in[sy * width + sx];
                if (!transparent || pixel != kTransparent) expected = pixel;
              }
              // Mismatches are tallied and checked once at the end: 540 draws of 200 pixels would
              // otherwise flood the output on a failure.
              wrong += target.At(tx, ty) != static_cast<std::uint8_t>(expected);
            }
          }
          wrong += target.elements.back() != 0xEEEE;
        }
      }
    }
  }
  EXPECT_EQ(wrong, 0);
}

TEST(ImageBlock, CopyBlockTakesSizeFromArguments) {
  std::vector<std::uint16_t> source(ElementsFor(320, 180)), target(ElementsFor(320, 200));
  CreateBlock(source, 320, 180, 4);
  CreateBlock(target, 320, 160, 9);
  // The target's header says 160 rows, but the copy must write 180 there. The buffer was sized for
  // 200 rows, so the longer picture fits.
  CopyBlock(source, target, 320, 180);
  EXPECT_EQ(SizeOf(target).width, 320);
  EXPECT_EQ(SizeOf(target).height, 180);
  EXPECT_EQ(Pixels(ConstBlock(target))[320 * 180 - 1], 4);
}

TEST(ImageBlock, HeaderLargerThanBufferIsLimitedToIt) {
  std::vector<std::uint16_t> small(ElementsFor(4, 2));
  // The header claims 4 x 100 pixels while the buffer has room for 4 x 2. SizeOf has to cut the
  // height to 2, or the draw below would read past the vector.
  small[0] = 4 * 8;
  small[1] = 100;
  EXPECT_EQ(SizeOf(small).height, 2);
  Canvas target(8, 8);
  DrawBlock(target.elements, small, 0, 0, false);
  EXPECT_EQ(64 - target.Count(0), 0);  // the zero pixels copied, nothing past the buffer read
}

}  // namespace
}  // namespace beluna
