// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Reads every source, applies the rules of the layout and the palette, and
// encodes the data files.
#include "tools/assetc/content.hpp"

#include <filesystem>

#include "tools/assetc/font.hpp"
#include "tools/assetc/grid.hpp"
#include "tools/assetc/merge_check.hpp"
#include "tools/assetc/painted.hpp"
#include "tools/assetc/palette.hpp"
#include "tools/assetc/pcx_writer.hpp"
#include "tools/assetc/picture_rules.hpp"
#include "tools/assetc/source_error.hpp"
#include "tools/assetc/text_files.hpp"

namespace beluna::assetc {
namespace {

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

void CheckPicture(const PictureRule& rule, const Picture& p, const std::string& source,
                  const MasterPalette& palette) {
  auto fail = [&](const std::string& why) { throw SourceError(source, p.sourceLine, why); };
  const std::string size = std::to_string(p.width / p.frames) + " x " + std::to_string(p.height);
  if (p.frames != rule.frames) {
    fail("has " + std::to_string(p.frames) + " frames, the game reads " +
         std::to_string(rule.frames));
  }
  if (p.width % 2 != 0) fail("the picture's width must be even");
  const int frameWidth = p.width / p.frames;
  if (rule.exactSize ? (frameWidth != rule.maxFrameWidth || p.height != rule.maxHeight)
                     : (frameWidth > rule.maxFrameWidth || p.height > rule.maxHeight)) {
    fail("frame is " + size + ", the layout allows " + (rule.exactSize ? "exactly " : "at most ") +
         std::to_string(rule.maxFrameWidth) + " x " + std::to_string(rule.maxHeight));
  }
  const std::size_t colours = PictureColours(p).size();
  if (rule.loading == Loading::Direct) {
    if (colours > 236) fail("uses " + std::to_string(colours) + " colours, at most 236");
    return;
  }
  const Colour key = palette.Key();
  if (rule.loading == Loading::Transparent && !(p.At(0, 0) == key)) {
    fail("the top-left pixel must be the key colour (it becomes transparent)");
  }
  if (rule.loading == Loading::Opaque) {
    for (const Colour& c : p.pixels) {
      if (c == key) fail("is loaded opaque, so it must not use the key colour");
    }
  }
}

}  // namespace

Content CompileContent(const std::string& assetsDir) {
  namespace fs = std::filesystem;
  const std::string dir = assetsDir + "/";
  const MasterPalette palette = MasterPalette::Read(dir + "palette.txt");
  const FontBytes font = ReadFont(dir + "font.txt");
  Content content;
  PictureSizes sizes;
  for (const PictureRule& rule : PictureRules()) {
    const std::string name(rule.name);
    const std::string grid = dir + "sprites/" + name + ".txt";
    Picture picture;
    std::string source = grid;
    if (fs::exists(grid)) {
      picture = ReadGrid(grid, palette);
    } else if (auto painted = PaintPicture(name, palette, font, content.pictures)) {
      picture = std::move(*painted);
      source = name + " (drawn by tools/assetc/painted.cpp)";
    } else {
      throw SourceError(grid, 0, "missing: every picture the game reads needs a source");
    }
    CheckPicture(rule, picture, source, palette);
    sizes[name] = {picture.width / picture.frames, picture.height};
    content.files[name + ".pcx"] = EncodePcx(picture);
    content.pictures[name] = std::move(picture);
  }
  if (const std::string full = SharedPaletteOverflow(content.pictures); !full.empty()) {
    throw SourceError(dir + "palette.txt", 0,
                      "the bank pictures need more than " + std::to_string(kSharedRegisters) +
                          " shared registers: " + full + " finds none left");
  }
  content.files["font.8x8"] = {font.begin(), font.end()};
  content.files["options"] = Bytes(CompileOptions(dir + "options"));
  content.files["texts.dat"] = Bytes(CompileTexts(dir + "texts.dat"));
  content.files["sounds"] = Bytes(CompileSounds(dir + "sounds"));
  for (int page = 1; page <= 5; ++page) {
    const std::string name = "scene" + std::to_string(page) + ".txt";
    content.files[name] = Bytes(CompileScene(dir + name, page, sizes));
  }
  return content;
}

}  // namespace beluna::assetc
