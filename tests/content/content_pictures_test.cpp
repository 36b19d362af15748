// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The compiled pictures: standard PCX files within their places on the
// screen, transparent where the game expects it, read alike by another
// program, and all together within the shared palette.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "support/content_support.hpp"
#include "support/pcx_files.hpp"
#include "support/replay_support.hpp"

namespace beluna::testing {
namespace {

std::filesystem::path PicturePath(const std::string& name) { return DataDir() / (name + ".pcx"); }

TEST(ContentPictures, EveryPictureIsAStandardPcxWithinItsPlace) {
  for (const PictureLoad& picture : Pictures()) {
    SCOPED_TRACE(picture.name);
    const PictureLimit* limit = LimitOf(picture.name);
    ASSERT_NE(limit, nullptr);
    const std::string f = ReadFile(PicturePath(picture.name));
    std::string error;
    const PcxPicture p = DecodePcxFile(f, error);
    ASSERT_EQ(error, "");
    EXPECT_EQ(f[0], 10);                      // manufacturer
    EXPECT_EQ(f[1], 5);                       // version with a 256-colour palette
    EXPECT_EQ(f[2], 1);                       // run-length encoded
    EXPECT_EQ(f[3], 8);                       // bits per pixel
    EXPECT_EQ(f[4] | f[5] | f[6] | f[7], 0);  // xmin = ymin = 0
    EXPECT_EQ(f[65], 1);                      // one plane
    EXPECT_EQ(p.bytesPerLine % 2, 0);
    EXPECT_EQ(p.bytesPerLine, p.width) << "padded rows would shift the game's decoder";
    EXPECT_EQ(f[f.size() - 769], 0x0C);
    ASSERT_EQ(p.width % picture.frames, 0) << "frames of equal width";
    EXPECT_LE(p.width / picture.frames, limit->maxFrameWidth);
    EXPECT_LE(p.height, limit->maxHeight);
    if (picture.loading == Loading::Direct) {
      EXPECT_EQ(p.width, 320);
      EXPECT_EQ(p.height, 200);
      EXPECT_LE(p.HighestIndex(), 235) << "registers 20 .. 19 + colours must exist";
    }
  }
}

// The game allocates every index up to the highest one used, and treats the
// top-left pixel's colour as transparent: a dense palette with that colour
// never drawn on purpose keeps the registers for the art.
TEST(ContentPictures, PalettesAreDenseWithTheTransparentColourAtTheTopLeft) {
  for (const PictureLoad& picture : Pictures()) {
    SCOPED_TRACE(picture.name);
    std::string error;
    const PcxPicture p = ReadPcx(PicturePath(picture.name), error);
    ASSERT_EQ(error, "");
    const int highest = p.HighestIndex();
    std::set<int> used(p.pixels.begin(), p.pixels.end());
    EXPECT_EQ(static_cast<int>(used.size()), highest + 1) << "an index below the highest is unused";
    std::set<Rgb> colours;
    for (int i = 0; i <= highest; ++i) colours.insert(p.Colour6(i));
    EXPECT_EQ(static_cast<int>(colours.size()), highest + 1) << "two indices hold one colour";
    if (picture.loading == Loading::Transparent) {
      const auto key = p.Colour6(p.At(0, 0));
      int keyPixels = 0;
      for (std::uint8_t i : p.pixels) keyPixels += p.Colour6(i) == key ? 1 : 0;
      EXPECT_LT(keyPixels, p.width * p.height) << "a picture that is all transparent";
      // The key is a colour the art never uses: pure magenta.
      EXPECT_EQ(key, (Rgb{63, 0, 63}));
    }
    if (picture.loading == Loading::Opaque) {
      for (int i = 0; i <= highest; ++i) EXPECT_NE(p.Colour6(i), (Rgb{63, 0, 63}));
    }
  }
}

// Reads a binary PPM (P6, maxval 255).
bool ReadPpm(const std::filesystem::path& path, int& w, int& h, std::vector<std::uint8_t>& rgb) {
  std::ifstream in(path, std::ios::binary);
  std::string magic;
  int maxval = 0;
  in >> magic >> w >> h >> maxval;
  in.get();
  if (magic != "P6" || maxval != 255) return false;
  rgb.assign(static_cast<std::size_t>(w) * h * 3, 0);
  in.read(reinterpret_cast<char*>(rgb.data()), static_cast<std::streamsize>(rgb.size()));
  return static_cast<bool>(in);
}

TEST(ContentPictures, AnIndependentReaderSeesTheSamePixels) {
  TempDir dir;
  for (const PictureLoad& picture : Pictures()) {
    SCOPED_TRACE(picture.name);
    std::string error;
    const PcxPicture p = ReadPcx(PicturePath(picture.name), error);
    ASSERT_EQ(error, "");
    const auto ppm = dir / (picture.name + ".ppm");
    const std::string command = "pcxtoppm '" + PicturePath(picture.name).string() + "' > '" +
                                ppm.string() + "' 2>/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    int w = 0, h = 0;
    std::vector<std::uint8_t> rgb;
    ASSERT_TRUE(ReadPpm(ppm, w, h, rgb));
    ASSERT_EQ(w, p.width);
    ASSERT_EQ(h, p.height);
    int differing = 0;
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        const auto& c = p.palette[p.At(x, y)];
        const std::size_t at = (static_cast<std::size_t>(y) * w + x) * 3;
        differing += (rgb[at] != c[0] || rgb[at + 1] != c[1] || rgb[at + 2] != c[2]) ? 1 : 0;
      }
    }
    EXPECT_EQ(differing, 0);
  }
}

// Every bank load of the game, greyed copies and second loads included, in
// its order: the colours beyond the transparent one all fit the registers
// 20 to 254.
TEST(ContentPictures, AllBankPicturesShareAtMost235Registers) {
  std::vector<std::uint32_t> shared;
  for (const PictureLoad& load : PictureLoads()) {
    if (load.loading == Loading::Direct) continue;
    std::string error;
    const PcxPicture p = ReadPcx(PicturePath(load.name), error);
    ASSERT_EQ(error, "") << load.name;
    const int transparent = load.loading == Loading::Transparent ? p.At(0, 0) : -1;
    for (int j = 0; j <= p.HighestIndex(); ++j) {
      if (j == transparent) continue;
      Rgb c = p.Colour6(j);
      if (load.grey) {
        const auto g = static_cast<std::uint8_t>((c[0] + c[1] + c[2]) / 3);
        c = {g, g, g};
      }
      const std::uint32_t packed = c[0] + 256u * c[1] + 65536u * c[2];
      if (std::find(shared.begin(), shared.end(), packed) == shared.end()) shared.push_back(packed);
    }
  }
  EXPECT_LE(shared.size(), 235u);
}

}  // namespace
}  // namespace beluna::testing
