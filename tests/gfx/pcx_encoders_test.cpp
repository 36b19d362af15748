// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// PCX files written by independent encoders (ImageMagick and netpbm) decode
// to the same pixels and colours that those tools read back.
#include <gtest/gtest.h>

#include <fstream>

#include "gfx/pcx.hpp"
#include "support/pcx_files.hpp"
#include "support/toolkit_support.hpp"

namespace beluna {
namespace {

using testing::FileFixture;
using testing::Rgb;
using testing::Shell;

// Pixels lie row by row from the top left, width * height of them. ReadPpm and WritePpm move them
// as raw bytes, so an Rgb must stay exactly three bytes without padding.
struct Rgb8Image {
  int width = 0;
  int height = 0;
  std::vector<Rgb> pixels;
};

// A binary PPM (P6, maxval 255), as both tools write it.
bool ReadPpm(const std::filesystem::path& path, Rgb8Image& image) {
  std::ifstream file(path, std::ios::binary);
  std::string magic;
  int maxval = 0;
  file >> magic >> image.width >> image.height >> maxval;
  // Exactly one whitespace byte separates the maxval from the pixels. Without this read every
  // component would be shifted by one byte; skipping more would eat pixel bytes that happen to
  // look like whitespace.
  file.get();
  if (magic != "P6" || maxval != 255 || !file) return false;
  image.pixels.resize(static_cast<std::size_t>(image.width * image.height));
  file.read(reinterpret_cast<char*>(image.pixels.data()),
            static_cast<std::streamsize>(image.pixels.size() * 3));
  // A file shorter than width * height * 3 bytes sets the fail state, so a cut-off picture gives
  // false.
  return static_cast<bool>(file);
}

void WritePpm(const std::filesystem::path& path, const Rgb8Image& image) {
  std::ofstream file(path, std::ios::binary);
  file << "P6\n" << image.width << " " << image.height << "\n255\n";
  file.write(reinterpret_cast<const char*>(image.pixels.data()),
             static_cast<std::streamsize>(image.pixels.size() * 3));
}

// A picture of `colours` distinct colours (components multiples of 4 so that
// the 6-bit colours are exact), each used at least once when it fits.
Rgb8Image Pattern(int width, int height, int colours) {
  Rgb8Image image{width, height, {}};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const int k = (y * width + x * 7 + y * 3) % colours;
      // Red holds the low six bits of k and green the next two, so the colours for k below 256 are
      // distinct. For k = 200 red is 8 * 4 = 32, green is (3 * 50 + 8) & 0xFC = 156 and blue is 24
      // * 4 = 96.
      image.pixels.push_back({static_cast<std::uint8_t>((k & 63) * 4),
                              static_cast<std::uint8_t>(((k >> 6) * 50 + 8) & 0xFC),
                              static_cast<std::uint8_t>(((k * 11) & 63) * 4)});
    }
  }
  return image;
}

struct Encoder {
  const char* name;
  const char* tool;    // a program that must be installed
  const char* encode;  // in.ppm -> out.pcx
  const char* decode;  // out.pcx -> back.ppm
};
// Both encoders are asked for palette pictures, whatever the number of colours in the source. The
// file names are relative, so a command works only after a cd into the fixture's folder.
constexpr Encoder kEncoders[] = {
    {"ImageMagick", "convert", "convert in.ppm -type Palette pcx:out.pcx",
     "convert out.pcx -depth 8 ppm:back.ppm"},
    {"netpbm", "ppmtopcx", "ppmtopcx -8bit in.ppm > out.pcx 2>/dev/null",
     "pcxtoppm out.pcx > back.ppm 2>/dev/null"},
};

TEST(PcxEncoders, DecodeLikeTheToolsReadBack) {
  const struct {
    int width, height, colours;
  } sizes[] = {{1, 1, 2},    {7, 3, 2},     {8, 2, 16},   {33, 5, 100},
               {40, 9, 200}, {17, 16, 256}, {64, 4, 256}, {219, 40, 236}};
  for (const Encoder& encoder : kEncoders) {
    if (!Shell(std::string("command -v ") + encoder.tool + " >/dev/null")) {
      // A missing tool fails the test but leaves the other encoder its turn.
      ADD_FAILURE() << encoder.tool << " is not installed (scripts/setup.sh installs it)";
      continue;
    }
    for (const auto& size : sizes) {
      SCOPED_TRACE(std::string(encoder.name) + " " + std::to_string(size.width) + " x " +
                   std::to_string(size.height) + ", " + std::to_string(size.colours) + " colours");
      FileFixture dir;
      const Rgb8Image source = Pattern(size.width, size.height, size.colours);
      WritePpm(dir.path() / "in.ppm", source);
      const std::string cd = "cd '" + dir.path().string() + "' && ";
      ASSERT_TRUE(Shell(cd + encoder.encode));
      ASSERT_TRUE(Shell(cd + encoder.decode));
      Rgb8Image back;
      ASSERT_TRUE(ReadPpm(dir.path() / "back.ppm", back));
      ASSERT_EQ(back.width, size.width);
      ASSERT_EQ(back.height, size.height);

      // With base 0 the decoded pixels are the file's own indices and all 256 of them have a
      // register. A base of 20 would turn index 240 into 4 and break the comparison with count
      // below.
      StartPalette(0);
      std::vector<std::uint16_t> block(ElementsFor(size.width, size.height));
      std::array<ColourRecord, 256> colours{};
      std::int16_t count = 0;
      LoadPcxDirect(block, "out.pcx", colours, count);
      ASSERT_EQ(block[0], size.width * 8);
      ASSERT_EQ(block[1], size.height);
      const std::uint8_t* pixels = Pixels(Block(block));
      for (std::size_t i = 0; i < back.pixels.size(); ++i) {
        ASSERT_LT(pixels[i], count);
        const ColourRecord c = colours[pixels[i]];
        const Rgb expected = back.pixels[i];
        // The loader keeps six bits per component, so 156 must arrive as 39.
        ASSERT_EQ(c.red, expected[0] / 4) << "pixel " << i;
        ASSERT_EQ(c.green, expected[1] / 4) << "pixel " << i;
        ASSERT_EQ(c.blue, expected[2] / 4) << "pixel " << i;
        ASSERT_EQ(expected, source.pixels[i]) << "the tool kept every colour";
      }
    }
  }
}

}  // namespace
}  // namespace beluna
