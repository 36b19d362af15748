// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Sprite banks: the counter elements, the block arithmetic of loads, strips,
// the draws, the animation step and the usage report.
#include "gfx/sprite_bank.hpp"

#include <gtest/gtest.h>

#include "gfx/pcx.hpp"
#include "support/game_state.hpp"
#include "support/pcx_files.hpp"
#include "support/toolkit_support.hpp"

namespace beluna {
namespace {

using testing::EncodePcx;
using testing::FileFixture;
using testing::PcxPicture;

// A picture whose pixel (x, y) has index (x + 3 y) % 7, colours all distinct.
PcxPicture Pattern(int width, int height) {
  PcxPicture p{width, height, {}};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) p.pixels.push_back(static_cast<std::uint8_t>((x + 3 * y) % 7));
  }
  for (int j = 0; j < 256; ++j) {
    // The pixels use indices 0 to 6, whose reds run from 0 to 24 in steps of 4, so each of them
    // gets a register of its own.
    p.palette[static_cast<std::size_t>(j)] = {static_cast<std::uint8_t>(4 * j), 8, 12};
  }
  return p;
}

class Banks : public testing::GameStateTest {
 protected:
  void SetUp() override {
    GameStateTest::SetUp();
    ResetBank(bank);
  }
  // The register index i got: 20 + i for a fresh palette.
  static std::uint8_t Reg(int index) { return static_cast<std::uint8_t>(20 + index); }
  const std::uint8_t* BytesAt(int element) const {
    // The bank is counted in 16-bit elements and pixels are bytes, so two pixels share an element.
    // To reach a block's pixels, pass the element after its two header elements.
    return reinterpret_cast<const std::uint8_t*>(bank.data() + element);
  }
  FileFixture dir;
  std::vector<std::uint16_t> bank = std::vector<std::uint16_t>(32001, 0);
};

TEST_F(Banks, ResetAndUsage) {
  EXPECT_EQ(bank[0], 0);
  EXPECT_EQ(bank[1], 2);
  EXPECT_EQ(BankUsage(bank, 32000), "Handle:  2 / 32000 ( 0 %)");
  const struct {
    int used;
    std::int32_t capacity;
    const char* text;
  } cases[] = {
      {4000, 32000, "Handle:  4000 / 32000 ( 12 %)"},  // 12.5 to the even 12
      {300, 16000, "Handle:  300 / 16000 ( 2 %)"},     // 1.875
      {160, 32000, "Handle:  160 / 32000 ( 0 %)"},     // 0.5
      {480, 32000, "Handle:  480 / 32000 ( 2 %)"},     // 1.5
      {32000, 32000, "Handle:  32000 / 32000 ( 100 %)"},
      {16001, 16000, "Handle:  16001 / 16000 ( 100 %)"},
      {5, 0, "Handle:  5 / 0 ( 0 %)"},
  };
  for (const auto& c : cases) {
    bank[0] = static_cast<std::uint16_t>(c.used / 256);
    bank[1] = static_cast<std::uint16_t>(c.used % 256);
    EXPECT_EQ(BankUsage(bank, c.capacity), c.text);
  }
}

TEST_F(Banks, ImageBlockArithmetic) {
  dir.Write("a.pcx", EncodePcx(Pattern(10, 7)));
  dir.Write("b.pcx", EncodePcx(Pattern(13, 5)));
  ImageRecord a, b;
  SpriteRecord untouched;
  untouched.rate = 77;
  // Kind 1 fills the image record and must leave the sprite record alone; kind 2, in the strip
  // test, does the reverse. Coordinates of -1 name no transparency sample, so index 0 at the top
  // left keeps register 20.
  LoadPicture(bank, a, untouched, 1, "a.pcx", 1, 1, -1, -1, 0);
  EXPECT_EQ(untouched.rate, 77);
  EXPECT_EQ(a.firstElement, 2);
  EXPECT_EQ(a.width, 10);
  EXPECT_EQ(a.height, 7);
  EXPECT_EQ(bank[2], 80);
  EXPECT_EQ(bank[3], 7);
  for (int i = 0; i < 70; ++i) ASSERT_EQ(BytesAt(4)[i], Reg((i % 10 + 3 * (i / 10)) % 7)) << i;
  EXPECT_EQ(bank[0], 0);
  EXPECT_EQ(bank[1], 40);  // 2 + 35 + 3
  LoadImageOpaque(bank, b, "b.pcx");
  EXPECT_EQ(b.firstElement, 40);
  // The odd 65th pixel lies in the last of the 3 extra elements: the pixels start at element 42,
  // fill 42 to 73 and end in 74, so 75 is the next free one.
  EXPECT_EQ(bank[1], 75);  // 65 pixels: 32 + 3
  // A next free element above 255 is kept as N \ 256 and N MOD 256.
  bank[0] = 1;
  // The two elements now say 1 * 256 + 44 = 300. The load takes 38 more, and 338 is stored as 1
  // and 82.
  bank[1] = 44;
  LoadImageOpaque(bank, a, "a.pcx");
  EXPECT_EQ(a.firstElement, 300);
  EXPECT_EQ(bank[0], 1);
  EXPECT_EQ(bank[1], 82);
}

TEST_F(Banks, StripFramesAndRecord) {
  dir.Write("s.pcx", EncodePcx(Pattern(50, 3)));
  SpriteRecord s;
  s.currentFrame = 3;
  s.tickCounter = 5;
  ImageRecord untouched{1, 2, 3};
  LoadPicture(bank, untouched, s, 2, "s.pcx", 4, 9, -1, -1, 0);
  EXPECT_EQ(untouched.firstElement, 3);
  EXPECT_EQ(s.frameWidth, 12);
  EXPECT_EQ(s.height, 3);
  EXPECT_EQ(s.firstElement, 2);
  EXPECT_EQ(s.frameCount, 4);
  EXPECT_EQ(s.currentFrame, 3);  // left alone by the load
  EXPECT_EQ(s.rate, 9);
  EXPECT_EQ(s.tickCounter, 0);
  EXPECT_EQ(s.elementsPerFrame, 21);  // 36 \ 2 + 3
  for (int f = 0; f < 4; ++f) {
    const int at = 2 + f * 21;
    EXPECT_EQ(bank[static_cast<std::size_t>(at)], 96);
    EXPECT_EQ(bank[static_cast<std::size_t>(at) + 1], 3);
    for (int y = 0; y < 3; ++y) {
      for (int x = 0; x < 12; ++x) {
        // Frame f holds picture columns f * 12 to f * 12 + 11, repacked into rows of 12 bytes.
        // Column 0 of frame 1 is picture column 12, which in row 0 has index 12 % 7 = 5.
        ASSERT_EQ(BytesAt(at + 2)[y * 12 + x], Reg((f * 12 + x + 3 * y) % 7))
            << f << " " << x << " " << y;
      }
    }
  }
  EXPECT_EQ(bank[1], 2 + 4 * 21);  // columns 48 and 49 are not stored
}

TEST_F(Banks, DrawsPickTheirBlockAndForm) {
  dir.Write("s.pcx", EncodePcx(Pattern(12, 2)));
  SpriteRecord s;
  LoadStrip(bank, s, "s.pcx", 3, 9, 0, 0);  // index 0 becomes transparent
  s.currentFrame = 2;
  const ConstBlock frame2 =
      ConstBlock(bank).subspan(static_cast<std::size_t>(s.firstElement + 2 * s.elementsPerFrame));
  using SpriteDraw = void (*)(Block, ConstBank, const SpriteRecord&, int, int);
  using ImageDraw = void (*)(Block, ConstBank, int, int, int);
  const struct {
    const char* what;
    SpriteDraw sprite;
    ImageDraw image;
    bool mirrored, transparent;
  } draws[] = {
      {"plain", DrawSprite, DrawImage, false, false},
      {"mirrored", DrawSpriteMirrored, DrawImageMirrored, true, false},
      {"transparent", DrawSpriteTransparent, DrawImageTransparent, false, true},
      {"mirrored transparent", DrawSpriteMirroredTransparent, DrawImageMirroredTransparent, true,
       true},
  };
  for (const auto& d : draws) {
    SCOPED_TRACE(d.what);
    std::vector<std::uint16_t> expected(ElementsFor(9, 5)), bySprite(expected.size()),
        byImage(expected.size());
    for (auto* t : {&expected, &bySprite, &byImage}) CreateBlock(*t, 9, 5, 7);
    // The block draws give the reference picture. The sprite form has to work out from
    // currentFrame the same element that the image form is handed, so all three targets must end
    // up equal.
    if (d.mirrored) {
      DrawBlockMirrored(expected, frame2, 3, 2, d.transparent);
    } else {
      DrawBlock(expected, frame2, 3, 2, d.transparent);
    }
    d.sprite(bySprite, bank, s, 3, 2);
    d.image(byImage, bank, s.firstElement + 2 * s.elementsPerFrame, 3, 2);
    EXPECT_EQ(bySprite, expected);
    EXPECT_EQ(byImage, expected);
    // A record pointing outside the bank draws nothing.
    std::vector<std::uint16_t> blank(expected.size());
    CreateBlock(blank, 9, 5, 7);
    const auto copy = blank;
    SpriteRecord outside = s;
    outside.currentFrame = 3000;
    d.sprite(blank, bank, outside, 0, 0);
    // Element 40000 is past the 32001 of the bank and -6 is before its start; neither may change
    // the target.
    d.image(blank, bank, 40000, 0, 0);
    d.image(blank, bank, -6, 0, 0);
    EXPECT_EQ(blank, copy);
  }
  // The transparent forms keep the target where frame 2 holds index 0.
  std::vector<std::uint16_t> target(ElementsFor(4, 2));
  // The fill of 7 is below 20, so it cannot be mistaken for a register the strip was given.
  CreateBlock(target, 4, 2, 7);
  DrawSpriteTransparent(target, bank, s, 0, 0);
  // Index 0 took no register, so index k has register 20 + k - 1.
  EXPECT_EQ(Pixels(Block(target))[0], 20);  // picture column 8: index 1
  EXPECT_EQ(Pixels(Block(target))[7], 7);   // frame column 3, row 1: index 0
}

TEST(AnimateSprite, Sequences) {
  // A frame lasts 18 / rate calls, and the step happens only when the call counter equals that
  // quotient exactly. Rate 9 steps on every second call: the twelfth call is the sixth step and
  // wraps frame 5 of 6 back to 0. Rate 6 steps on every third call. The rates 0 and -3 never step.
  const struct {
    int rate;
    int frames;
    std::vector<int> shown;
  } cases[] = {
      {9, 6, {0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 0}},
      {18, 3, {1, 2, 0, 1, 2, 0}},
      {6, 2, {0, 0, 1, 1, 1, 0, 0, 0, 1}},
      {4, 5, std::vector<int>(40, 0)},   // 4.5 is never reached
      {12, 5, std::vector<int>(40, 0)},  // 1.5 neither
      {0, 5, std::vector<int>(40, 0)},
      {-3, 5, std::vector<int>(40, 0)},
  };
  for (const auto& c : cases) {
    SpriteRecord s;
    s.rate = static_cast<std::int16_t>(c.rate);
    s.frameCount = static_cast<std::int16_t>(c.frames);
    std::vector<int> shown;
    for (std::size_t i = 0; i < c.shown.size(); ++i) {
      AnimateSprite(s);
      shown.push_back(s.currentFrame);
    }
    EXPECT_EQ(shown, c.shown) << "rate " << c.rate;
  }
}

TEST(AnimateSprite, CounterWrapsRatherThanOverflows) {
  SpriteRecord s;
  s.rate = 4;
  s.frameCount = 2;
  // This is the largest 16-bit count, so the next call has to carry it to the lowest value.
  s.tickCounter = 32767;
  AnimateSprite(s);
  EXPECT_EQ(s.tickCounter, -32768);
  EXPECT_EQ(s.currentFrame, 0);
  // Counting on up through -1 and 0: 18 / 4 is still never reached.
  for (int i = 0; i < 32770; ++i) AnimateSprite(s);
  EXPECT_EQ(s.tickCounter, 2);
  EXPECT_EQ(s.currentFrame, 0);
}

}  // namespace
}  // namespace beluna
