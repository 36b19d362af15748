// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The desktop icons: one PNG for each size of the hicolor theme, each one of
// the square-pixel designs with every pixel repeated a whole number of
// times, never blurred; the page's icons, drawn the same way, and its
// maskable icon; and the window icon, drawn from the same art.
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "hosts/sdl/video/window_icon_pixels.hpp"
#include "support/replay_support.hpp"

namespace beluna::testing {
namespace {

namespace fs = std::filesystem;

fs::path ThemeDir() { return fs::path(BELUNA_BINARY_DIR) / "icons" / "hicolor"; }

std::string SizeName(int size) { return std::to_string(size) + "x" + std::to_string(size); }

fs::path ThemeIcon(int size) { return ThemeDir() / SizeName(size) / "apps" / "beluna.png"; }
fs::path WebIcon(int size) {
  return fs::path(BELUNA_BINARY_DIR) / "icons" / "web" / ("icon-" + std::to_string(size) + ".png");
}

// An icon as 0xRRGGBBAA pixels, row by row; width 0 when it cannot be read.
struct Icon {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
  std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

Icon ReadIcon(const fs::path& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
  image.format = PNG_FORMAT_RGBA;
  std::vector<std::uint8_t> bytes(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr)) {
    png_image_free(&image);
    return {};
  }
  Icon icon{static_cast<int>(image.width), static_cast<int>(image.height), {}};
  for (std::size_t i = 0; i < bytes.size(); i += 4) {
    icon.pixels.push_back((std::uint32_t{bytes[i]} << 24) | (std::uint32_t{bytes[i + 1]} << 16) |
                          (std::uint32_t{bytes[i + 2]} << 8) | bytes[i + 3]);
  }
  return icon;
}

// Every icon drawn, its size and the design it is drawn from.
struct DrawnIcon {
  fs::path path;
  int size;
  int design;
};
const std::vector<DrawnIcon> kIcons = {
    {ThemeIcon(16), 16, 16},   {ThemeIcon(24), 24, 24}, {ThemeIcon(32), 32, 32},
    {ThemeIcon(48), 48, 24},   {ThemeIcon(64), 64, 32}, {ThemeIcon(128), 128, 32},
    {ThemeIcon(256), 256, 32}, {WebIcon(16), 16, 16},   {WebIcon(32), 32, 32},
    {WebIcon(192), 192, 32},   {WebIcon(512), 512, 32},
};

TEST(ContentIcons, TheThemeHoldsOneIconForEachSize) {
  std::set<std::string> expected;
  for (const int size : {16, 24, 32, 48, 64, 128, 256})
    expected.insert(SizeName(size) + "/apps/beluna.png");
  std::set<std::string> found;
  for (const auto& entry : fs::recursive_directory_iterator(ThemeDir())) {
    if (entry.is_regular_file())
      found.insert(fs::relative(entry.path(), ThemeDir()).generic_string());
  }
  EXPECT_EQ(found, expected);
}

TEST(ContentIcons, EachSizeIsItsDesignWithEveryPixelRepeated) {
  for (const DrawnIcon& t : kIcons) {
    SCOPED_TRACE(t.path);
    const Icon icon = ReadIcon(t.path);
    const Icon design = ReadIcon(ThemeIcon(t.design));
    ASSERT_EQ(icon.width, t.size);
    ASSERT_EQ(icon.height, t.size);
    ASSERT_EQ(design.width, t.design);
    const int factor = t.size / t.design;
    int strays = 0;
    for (int y = 0; y < t.size; ++y) {
      for (int x = 0; x < t.size; ++x)
        strays += icon.At(x, y) != design.At(x / factor, y / factor) ? 1 : 0;
    }
    EXPECT_EQ(strays, 0) << "pixels that differ from their " << factor << " x " << factor
                         << " block's design pixel";
  }
}

// Edges are either drawn or clear: no half-transparent pixel that would
// blur the outline, and the key colour of the art never shows as magenta.
TEST(ContentIcons, EveryPixelIsOpaqueArtOrFullyClear) {
  for (const DrawnIcon& t : kIcons) {
    SCOPED_TRACE(t.path);
    const Icon icon = ReadIcon(t.path);
    ASSERT_EQ(icon.width, t.size);
    int clear = 0, opaque = 0, other = 0, magenta = 0;
    for (const std::uint32_t p : icon.pixels) {
      const std::uint32_t alpha = p & 0xFF;
      clear += p == 0 ? 1 : 0;
      opaque += alpha == 0xFF ? 1 : 0;
      other += p != 0 && alpha != 0xFF ? 1 : 0;
      magenta += (p >> 8) == 0xFF00FF ? 1 : 0;
    }
    EXPECT_EQ(other, 0) << "half-transparent pixels, or clear ones with a colour";
    EXPECT_EQ(magenta, 0);
    EXPECT_GT(clear, 0) << "the art is a silhouette, not a filled square";
    EXPECT_GT(opaque, t.size * t.size / 2);
  }
}

// The maskable icon is opaque to its edges (a launcher fills its own shape
// with it), the 32 design's pixels repeated 8 x 8 in its middle on black,
// every drawn pixel inside the circle of four fifths of its width that any
// shape keeps.
TEST(ContentIcons, TheMaskableIconIsTheArtInItsSafeCircleOnBlack) {
  const Icon icon = ReadIcon(fs::path(BELUNA_BINARY_DIR) / "icons" / "web" / "icon-maskable.png");
  const Icon design = ReadIcon(ThemeIcon(32));
  ASSERT_EQ(icon.width, 512);
  ASSERT_EQ(icon.height, 512);
  ASSERT_EQ(design.width, 32);
  constexpr std::uint32_t kBlack = 0x000000FF;
  int strays = 0, outside = 0, drawn = 0;
  for (int y = 0; y < 512; ++y) {
    for (int x = 0; x < 512; ++x) {
      const bool inArt = x >= 128 && x < 384 && y >= 128 && y < 384;
      const std::uint32_t art = inArt ? design.At((x - 128) / 8, (y - 128) / 8) : 0;
      const std::uint32_t want = (art & 0xFF) == 0 ? kBlack : art;
      strays += icon.At(x, y) != want ? 1 : 0;
      if (want == kBlack) continue;
      ++drawn;
      const double dx = x + 0.5 - 256, dy = y + 0.5 - 256;
      outside += dx * dx + dy * dy > 204.8 * 204.8 ? 1 : 0;
    }
  }
  EXPECT_EQ(strays, 0) << "pixels that are neither the art nor opaque black";
  EXPECT_EQ(outside, 0) << "art a round mask would cut";
  EXPECT_GT(drawn, 256 * 256 / 2);
}

TEST(ContentIcons, TheWindowIconIsTheThemeIconOfItsSize) {
  const Icon icon = ReadIcon(ThemeIcon(kWindowIconSize));
  ASSERT_EQ(icon.width, kWindowIconSize);
  EXPECT_TRUE(std::equal(icon.pixels.begin(), icon.pixels.end(), kWindowIconPixels.begin(),
                         kWindowIconPixels.end()));
}

struct BrokenArt {
  const char* what;
  const char* file;  // under assets/icons/
  bool remove;       // remove the file, or else drop its last row
  const char* expected;
};

TEST(ContentIcons, TheCompilerRefusesMissingArtOrArtOfAnotherSize) {
  const std::vector<BrokenArt> cases = {
      {"a design one row short", "24.txt", false, "24.txt:"},
      {"a design missing", "16.txt", true, "16.txt"},
  };
  for (const BrokenArt& b : cases) {
    SCOPED_TRACE(b.what);
    TempDir dir;
    fs::copy(fs::path(BELUNA_SOURCE_DIR) / "assets", dir / "assets", fs::copy_options::recursive);
    const fs::path art = dir / "assets" / "icons" / b.file;
    if (b.remove) {
      fs::remove(art);
    } else {
      std::string text = ReadFile(art);
      text.erase(text.rfind('\n', text.size() - 2) + 1);
      std::ofstream(art, std::ios::binary) << text;
    }
    const std::string command = "'" + (fs::path(BELUNA_BINARY_DIR) / "beluna_assetc").string() +
                                "' icons '" + (dir / "assets").string() + "' '" +
                                (dir / "hicolor").string() + "' 2> '" + (dir / "message").string() +
                                "'";
    EXPECT_NE(std::system(command.c_str()), 0);
    const std::string message = ReadFile(dir / "message");
    EXPECT_NE(message.find(b.expected), std::string::npos) << message;
    EXPECT_FALSE(fs::exists(dir / "hicolor")) << "nothing half-written";
    EXPECT_FALSE(fs::exists(dir / "hicolor.tmp"));
  }
}

}  // namespace
}  // namespace beluna::testing
