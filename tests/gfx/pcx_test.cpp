// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// PCX decoding and the shared palette: pixels, colours, the highest index,
// padded rows, the merge rules, grey, the loader log and malformed files.
#include "gfx/pcx.hpp"

#include <gtest/gtest.h>

#include "gfx/palette.hpp"
#include "platform/files/files.hpp"
#include "platform/services/machine.hpp"
#include "platform/services/services.hpp"
#include "support/game_state.hpp"
#include "support/pcx_files.hpp"
#include "support/toolkit_support.hpp"

namespace beluna {
namespace {

using namespace std::string_view_literals;

using testing::EncodePcx;
using testing::ErrorOf;
using testing::FileFixture;
using testing::PcxPicture;
using testing::RawPcx;
using testing::Rgb;

// A colour (8-bit components, multiples of 4) distinct for each k below 4096.
Rgb Distinct(int k, int blue6 = 1) {
  // Red takes the low six bits of k, green the next six, and blue does not depend on k: k = 70
  // gives 24, 4, 4.
  return {static_cast<std::uint8_t>((k & 63) * 4), static_cast<std::uint8_t>(((k >> 6) & 63) * 4),
          static_cast<std::uint8_t>(blue6 * 4)};
}

// The form SharedColour returns: six-bit components with red in the low byte, then green, then
// blue. Distinct(70) packs to 6 + 256 * 1 + 65536 * 1 = 65798.
PackedColour Packed(Rgb c) { return c[0] / 4 + 256 * (c[1] / 4) + 65536 * (c[2] / 4); }

PcxPicture Picture(int width, int height, std::vector<std::uint8_t> pixels, int colourOffset = 0) {
  PcxPicture p{width, height, std::move(pixels)};
  for (int j = 0; j < 256; ++j) p.palette[static_cast<std::size_t>(j)] = Distinct(j + colourOffset);
  return p;
}

struct Loaded {
  std::vector<std::uint16_t> block = std::vector<std::uint16_t>(32009, 0);
  std::array<ColourRecord, 256> colours{};
  std::int16_t count = 0;
  std::uint8_t At(int i) const { return Pixels(ConstBlock(block))[i]; }
};

// The fill marks the records before the load, so a test can tell which ones the loader left
// unwritten.
Loaded Direct(const char* name, ColourRecord fill = {}) {
  Loaded l;
  l.colours.fill(fill);
  LoadPcxDirect(l.block, name, l.colours, l.count);
  return l;
}

class Pcx : public testing::GameStateTest {
 protected:
  void SetUp() override {
    GameStateTest::SetUp();
    // The tests write files here with a slash in the name and load them with a backslash, so both
    // forms have to reach this folder.
    std::filesystem::create_directories(dir.path() / "data");
  }
  FileFixture dir;
};

TEST_F(Pcx, DirectLoadShiftsPixelsByTheBase) {
  PcxPicture p = Picture(3, 2, {0, 1, 2, 2, 1, 0});
  // Components that are not multiples of 4 show that the division drops the rest: 255, 128 and 3
  // become 63, 32 and 0.
  p.palette[2] = {255, 128, 3};
  dir.Write("data/p.pcx", EncodePcx(p));
  const Loaded l = Direct("data\\p.pcx");
  EXPECT_EQ(l.block[0], 24);
  EXPECT_EQ(l.block[1], 2);
  const std::uint8_t expected[] = {20, 21, 22, 22, 21, 20};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(l.At(i), expected[i]) << i;
  EXPECT_EQ(l.count, 3);
  EXPECT_EQ(l.colours[2].red, 63);
  EXPECT_EQ(l.colours[2].green, 32);
  EXPECT_EQ(l.colours[2].blue, 0);
  EXPECT_EQ(NextFreeColour(), 20);  // the shared palette is not touched
}

TEST_F(Pcx, DirectLoadDropsColoursPastRegister255) {
  // The count follows the highest index, 240, although only two indices occur. Index 235 takes the
  // last register, 20 + 235 = 255; records from 236 on have none and keep the fill value.
  dir.Write("p.pcx", EncodePcx(Picture(2, 1, {240, 0})));
  const Loaded l = Direct("p.pcx", {-1, -1, -1});
  EXPECT_EQ(l.count, 241);
  EXPECT_EQ(l.colours[235].red, Packed(Distinct(235)) & 0xFF);
  EXPECT_EQ(l.colours[236].red, -1);
  EXPECT_EQ(l.colours[240].red, -1);
  EXPECT_EQ(l.At(0), 4);  // 240 + 20 modulo 256
}

TEST_F(Pcx, DecodingRules) {
  std::array<Rgb, 256> palette{};
  for (int j = 0; j < 4; ++j) {
    palette[static_cast<std::size_t>(j)] = {static_cast<std::uint8_t>(j),
                                            static_cast<std::uint8_t>(252 + j), 130};
  }
  struct Case {
    const char* what;
    std::string file;
    std::vector<std::uint8_t> pixels;
    int count;
  };
  PcxPicture padded = Picture(3, 2, {1, 2, 3, 3, 2, 1});
  padded.bytesPerLine = 4;
  // A padding byte that was decoded as a pixel would raise the count from 4 to 201.
  padded.padding = 200;
  // A byte of 0xC0 or more is a run: its low six bits are the length and the next byte is the
  // value. So C1 C8 is one pixel of 200, which could not stand alone, while BF is the single pixel
  // 191. A run of length 0 draws nothing, yet its value 9 makes the count 10.
  const Case cases[] = {
      {"run byte 192 sets nothing, its value counts",
       RawPcx(1, 1, "\xC0\x09\x03"sv, palette),
       {3},
       10},
      {"run of 63", RawPcx(63, 1, "\xFF\x02"sv, palette), std::vector<std::uint8_t>(63, 2), 3},
      {"single bytes below 192", RawPcx(2, 2, "\x01\x00\xBF\x03"sv, palette), {1, 0, 191, 3}, 192},
      {"value 192 or more in a run of 1", RawPcx(2, 1, "\xC1\xC8\x05"sv, palette), {200, 5}, 201},
      {"padding columns dropped", EncodePcx(padded), {1, 2, 3, 3, 2, 1}, 4},
      {"run reaching into the padding", RawPcx(3, 1, "\xC4\x05"sv, palette, 4), {5, 5, 5}, 6},
      {"bytes per line below the width ignored", RawPcx(2, 1, "\x01\x02"sv, palette, 1), {1, 2}, 3},
      // Read as far as the rows go, wherever the palette lies.
      {"300000 bytes between the data and the palette",
       RawPcx(2, 1, "\x01\x02" + std::string(300000, '\xC7'), palette),
       {1, 2},
       3},
      {"data of many reads", RawPcx(5000, 1, std::string(5000, '\x07'), palette),
       std::vector<std::uint8_t>(5000, 7), 8},
  };
  // Base 0 lets the pixels be compared with the file's indices directly.
  StartPalette(0);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    dir.Write("p.pcx", c.file);
    const Loaded l = Direct("p.pcx");
    EXPECT_EQ(l.count, c.count);
    for (std::size_t i = 0; i < c.pixels.size(); ++i) {
      EXPECT_EQ(l.At(static_cast<int>(i)), c.pixels[i]) << i;
    }
  }
  dir.Write("p.pcx", RawPcx(2, 2, "\x00\x01\x02\x03"sv, palette));
  const Loaded l = Direct("p.pcx");
  for (int j = 0; j < 4; ++j) {
    EXPECT_EQ(l.colours[static_cast<std::size_t>(j)].red, 0) << "component bytes 0 to 3 become 0";
    EXPECT_EQ(l.colours[static_cast<std::size_t>(j)].green, 63) << "252 to 255 become 63";
    EXPECT_EQ(l.colours[static_cast<std::size_t>(j)].blue, 32);
  }
}

// A bank load and the registers its pixels were given.
struct BankLoad {
  std::vector<std::uint16_t> bank = std::vector<std::uint16_t>(32001, 0);
  ImageRecord image;
  // A load takes its place from the bank's counter elements, so the bank must be reset before the
  // first one.
  BankLoad() { ResetBank(bank); }
  // A tx of -1 picks the opaque loader, but only when grey is false, since grey is tested first; a
  // grey load passes the -1 on.
  void Load(const char* name, int tx = 0, int ty = 0, bool grey = false) {
    if (grey) {
      LoadImageGrey(bank, image, name, tx, ty);
    } else if (tx == -1) {
      LoadImageOpaque(bank, image, name);
    } else {
      LoadImage(bank, image, name, tx, ty);
    }
  }
  std::uint8_t At(int i) const {
    // firstElement is where this image's block starts in the bank; Pixels then steps over the
    // block's header.
    return Pixels(ConstBlock(bank).subspan(static_cast<std::size_t>(image.firstElement)))[i];
  }
};

TEST_F(Pcx, SamePictureTwiceReusesItsRegisters) {
  dir.Write("p.pcx", EncodePcx(Picture(3, 1, {0, 1, 2})));
  // There are two banks, so the reuse can come only from the palette they share: three colours
  // take 20 to 22 once, and the second load leaves the next free register at 23.
  BankLoad a, b;
  a.Load("p.pcx", -1);
  EXPECT_EQ(NextFreeColour(), 23);
  b.Load("p.pcx", -1);
  EXPECT_EQ(NextFreeColour(), 23);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(a.At(i), b.At(i));
  EXPECT_EQ(a.At(2), 22);
  EXPECT_EQ(SharedColour(22), Packed(Distinct(2)));
}

TEST_F(Pcx, EqualColoursInOnePictureShareARegister) {
  // The pixels run from index 3 down to 0 to show that registers are handed out in index order and
  // not in order of appearance: 0, 1 and 2 get 20, 21 and 22.
  PcxPicture p = Picture(4, 1, {3, 2, 1, 0});
  p.palette[3] = p.palette[1];
  dir.Write("p.pcx", EncodePcx(p));
  BankLoad a;
  a.Load("p.pcx", -1);
  EXPECT_EQ(NextFreeColour(), 23);
  EXPECT_EQ(a.At(0), 21);  // index 3 takes the register of index 1
  EXPECT_EQ(a.At(2), 21);
  EXPECT_EQ(a.At(1), 22);
}

TEST_F(Pcx, TransparencySampleTakesNoRegister) {
  PcxPicture p = Picture(3, 2, {5, 2, 5, 0, 5, 4});
  // Index 5 has the colour of index 2, yet it must come out as 255 and not 22: the sample at (0,
  // 0) selects an index, not a colour.
  p.palette[5] = p.palette[2];
  dir.Write("p.pcx", EncodePcx(p));
  BankLoad a;
  a.Load("p.pcx", 0, 0);
  EXPECT_EQ(NextFreeColour(), 25);  // indices 0 to 4 allocated, 5 is transparent
  const std::uint8_t expected[] = {255, 22, 255, 20, 255, 24};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(a.At(i), expected[i]) << i;
  // The sample is any position inside the picture.
  BankLoad b;
  // The sample at (1, 0) is index 2, so now that index is the transparent one.
  b.Load("p.pcx", 1, 0);
  EXPECT_EQ(b.At(1), 255);
  EXPECT_EQ(b.At(0), 22);  // 5 now shares the colour of 2, already at 22
}

TEST_F(Pcx, EveryIndexUpToTheHighestIsMerged) {
  dir.Write("p.pcx", EncodePcx(Picture(2, 1, {200, 200})));
  BankLoad a;
  a.Load("p.pcx", -1);
  // Indices 0 to 200 take 201 registers, 20 to 220, although 200 is the only index in the pixels.
  EXPECT_EQ(NextFreeColour(), 221);
  EXPECT_EQ(a.At(0), 220);
  EXPECT_EQ(SharedColour(20), Packed(Distinct(0)));
}

TEST_F(Pcx, GreyAveragesTheSixBitComponents) {
  PcxPicture p = Picture(2, 1, {0, 1});
  p.palette[0] = {255, 0, 0};
  p.palette[1] = {10, 20, 31};  // 2, 5, 7 in 6 bits: 14 \ 3 = 4
  dir.Write("p.pcx", EncodePcx(p));
  BankLoad a;
  a.Load("p.pcx", -1, -1, true);
  EXPECT_EQ(SharedColour(20), 21 + 256 * 21 + 65536 * 21);
  EXPECT_EQ(SharedColour(21), 4 + 256 * 4 + 65536 * 4);
}

TEST_F(Pcx, FullPaletteReusesTheNearestColourAndNever255) {
  std::vector<std::uint8_t> first(200);
  for (int i = 0; i < 200; ++i) first[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
  dir.Write("a.pcx", EncodePcx(Picture(200, 1, first)));
  BankLoad a;
  a.Load("a.pcx", -1);
  ASSERT_EQ(NextFreeColour(), 220);
  // 35 new colours fill registers 220 to 254; the next 65 lie one step of
  // blue from colours 0 to 64 of the first picture.
  PcxPicture second = Picture(100, 1, {});
  for (int j = 0; j < 100; ++j) {
    second.pixels.push_back(static_cast<std::uint8_t>(j));
    // Index 35 is Distinct(0, 2), a single blue step from register 20. The other colours of the
    // first picture differ from it in red or green as well, so they are farther away.
    second.palette[static_cast<std::size_t>(j)] = j < 35 ? Distinct(j, 40) : Distinct(j - 35, 2);
  }
  dir.Write("b.pcx", EncodePcx(second));
  BankLoad b;
  ::testing::internal::CaptureStderr();
  b.Load("b.pcx", -1);
  const std::string errors = ::testing::internal::GetCapturedStderr();
  // Register 255 stays unused, because the pixel value 255 marks transparency.
  EXPECT_EQ(NextFreeColour(), 255);
  EXPECT_EQ(b.At(34), 254);
  for (int j = 35; j < 100; ++j) EXPECT_EQ(b.At(j), 20 + (j - 35)) << j;
  EXPECT_NE(errors.find("b.pcx"), std::string::npos);
  // 65 colours find no free register, but the message is one line: its only newline is the last
  // character.
  EXPECT_EQ(errors.find('\n'), errors.size() - 1) << "said once per picture";
}

TEST_F(Pcx, LoaderLogLines) {
  dir.Write("data/heart.pcx", EncodePcx(Picture(1, 1, {0})));
  EnableLoaderLog();
  ResetServices();
  StartPalette(20);
  BankLoad a;
  a.Load("data\\heart.pcx");
  Direct("data\\heart.pcx");
  // The log is checked through the screen: these pixels are kept, the services are reset, and the
  // same three lines are printed by hand for comparison.
  const auto logged = TheScreen().pixels;
  ResetServices();
  PrintText("Start loader", true);
  PrintText("Load data\\heart.pcx", true);
  PrintText("Direct load data\\heart.pcx", true);
  // EXPECT_TRUE on the comparison keeps gtest from printing both screens when it fails.
  EXPECT_TRUE(logged == TheScreen().pixels);
}

TEST_F(Pcx, MalformedFilesEndWithAnErrorNamingThem) {
  struct Case {
    const char* what;
    std::string file;  // empty: no file at all
    int error;
    bool direct = true;
  };
  // Some cases aim at one limit. 9000 columns are 72000 bits, more than a 16-bit header element
  // can hold. 200 x 200 needs 20000 elements for its pixels alone, so with its header it exceeds
  // the 20000-element block; it would fit a bank of 32001, where the pixel count of 40000 is what
  // is refused.
  const Case cases[] = {
      {"missing file", "", 63},
      {"missing file into a bank", "", 63, false},
      {"shorter than a palette", std::string(100, '\0'), 63},
      {"data ends early", RawPcx(10, 10, "\x01\x02"sv), 62},
      {"data ends early into a bank", RawPcx(10, 10, "\xC5"sv), 62, false},
      {"run past the end of a row", RawPcx(2, 2, "\xC3\x07\x01"sv), 5},
      {"run past the end of the picture", RawPcx(2, 1, "\x01\xC2\x07"sv), 5},
      {"width 0", RawPcx(0, 1, "\x00"sv), 5},
      {"height 0", RawPcx(1, 0, "\x00"sv), 5},
      {"larger than any picture", RawPcx(400, 200, ""sv), 5},
      {"wider than a block header", RawPcx(9000, 1, ""sv), 5},
      {"larger than its block", EncodePcx(Picture(200, 200, std::vector<std::uint8_t>(40000, 1))),
       5},
      {"more than 32767 pixels in a bank",
       EncodePcx(Picture(200, 200, std::vector<std::uint8_t>(40000, 1))), 5, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (!c.file.empty()) dir.Write("data/bad.pcx", c.file);
    const int before = NextFreeColour();
    std::vector<std::uint16_t> buffer(32009 + 16, 0xEEEE);
    // The block is a view on the front of a longer buffer filled with 0xEEEE. The elements behind
    // it are checked after the load, so a write past the block shows up even when the error is
    // right.
    const Block block = Block(buffer).first(c.direct ? 20000 : 32001);
    const auto error = ErrorOf([&] {
      std::array<ColourRecord, 256> colours{};
      std::int16_t count = 0;
      ImageRecord image;
      if (c.direct) {
        LoadPcxDirect(block, "data\\bad.pcx", colours, count);
      } else {
        ResetBank(block);
        LoadImage(block, image, "data\\bad.pcx", 0, 0);
      }
    });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->number, c.error);
    EXPECT_EQ(error->module, Module::Gratools);
    EXPECT_NE(error->cause.find("data\\bad.pcx"), std::string::npos) << error->cause;
    // A load that fails must not have merged any colour into the shared palette.
    EXPECT_EQ(NextFreeColour(), before);
    for (std::size_t i = block.size(); i < buffer.size(); ++i) ASSERT_EQ(buffer[i], 0xEEEE);
    // Removed so that no case finds the file of the case before it. For the missing-file cases
    // there is nothing to remove, which is not an error.
    std::filesystem::remove(dir.path() / "data/bad.pcx");
    // The loader's file is closed again.
    EXPECT_EQ(testing::ErrorNumberOf([] {
                OpenFile("data\\x", 255, FileMode::Binary);
                CloseFile(255);
              }),
              0);
  }
  EXPECT_TRUE(dir.Entries() == std::vector<std::string>{"data"}) << "nothing is created";
}

TEST_F(Pcx, LoadsThatDoNotFitTheirBank) {
  dir.Write("p.pcx", EncodePcx(Picture(8, 8, std::vector<std::uint8_t>(64, 1))));
  struct Case {
    const char* what;
    std::function<void(Bank)> load;
  };
  const Case cases[] = {
      {"image past the end",
       [](Bank b) {
         ImageRecord i;
         LoadImage(b, i, "p.pcx", 0, 0);
       }},
      {"strip past the end",
       [](Bank b) {
         SpriteRecord s;
         LoadStrip(b, s, "p.pcx", 2, 9, 0, 0);
       }},
      {"strip of 0 frames",
       [](Bank b) {
         SpriteRecord s;
         LoadStripOpaque(b, s, "p.pcx", 0, 9);
       }},
      {"sample outside",
       [](Bank b) {
         ImageRecord i;
         LoadImage(b, i, "p.pcx", 8, 0);
       }},
      {"negative sample",
       [](Bank b) {
         ImageRecord i;
         LoadImage(b, i, "p.pcx", 0, -2);
       }},
      {"bank not reset",
       [](Bank b) {
         // The high counter element alone puts the next free element at 65535 * 256 + 2, far
         // outside the bank.
         b[0] = 0xFFFF;
         ImageRecord i;
         LoadImageOpaque(b, i, "p.pcx");
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::uint16_t> buffer(60, 0xEEEE);
    // An 8 x 8 picture needs 2 + 32 + 3 = 37 elements, so this bank is one short. The 24 elements
    // behind it must keep their 0xEEEE.
    const Bank bank = Bank(buffer).first(36);
    ResetBank(bank);
    const auto error = ErrorOf([&] { c.load(bank); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->module, Module::Gratools);
    EXPECT_NE(error->cause.find("p.pcx"), std::string::npos);
    for (std::size_t i = 36; i < buffer.size(); ++i) ASSERT_EQ(buffer[i], 0xEEEE);
  }
  // Exactly full fits: 2 + 32 + 3 elements.
  std::vector<std::uint16_t> exact(37);
  ResetBank(exact);
  ImageRecord image;
  LoadImage(exact, image, "p.pcx", 0, 0);
  // In a full bank the next free element equals the bank's size.
  EXPECT_EQ(exact[1], 37);
}

}  // namespace
}  // namespace beluna
