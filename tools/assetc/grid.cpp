// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Reads pixel grids over the master palette.
#include "tools/assetc/grid.hpp"

#include <vector>

#include "tools/assetc/source_error.hpp"
#include "tools/assetc/source_text.hpp"

namespace beluna::assetc {

Picture ReadGrid(const std::string& path, const MasterPalette& palette) {
  const SourceText source = ReadSource(path);
  std::vector<std::vector<std::vector<Colour>>> frames;
  int frameWidth = -1;
  int frameHeight = -1;
  int frameLine = 0;
  int firstFrameLine = 0;
  auto closeFrame = [&](int line) {
    if (frames.empty()) return;
    const auto& rows = frames.back();
    if (rows.empty()) throw SourceError(path, line, "a frame without rows");
    const int h = static_cast<int>(rows.size());
    if (frameHeight < 0) frameHeight = h;
    if (h != frameHeight) {
      throw SourceError(path, frameLine,
                        "frame has " + std::to_string(h) + " rows, the first frame " +
                            std::to_string(frameHeight));
    }
  };
  for (const SourceLine& line : source.lines) {
    if (line.text.empty() || line.text[0] == '#') continue;
    if (line.text == "frame") {
      closeFrame(line.number);
      frames.emplace_back();
      frameLine = line.number;
      if (firstFrameLine == 0) firstFrameLine = line.number;
      continue;
    }
    if (frames.empty()) throw SourceError(path, line.number, "rows before the first 'frame' line");
    const int w = static_cast<int>(line.text.size());
    if (frameWidth < 0) frameWidth = w;
    if (w != frameWidth) {
      throw SourceError(path, line.number,
                        "row is " + std::to_string(w) + " pixels wide, the first row " +
                            std::to_string(frameWidth));
    }
    std::vector<Colour> row;
    for (std::size_t i = 0; i < line.text.size(); ++i) {
      const auto colour = palette.BySymbol(line.text[i]);
      if (!colour) {
        throw SourceError(path, line.number,
                          std::string("unknown palette symbol '") + line.text[i] + "' in column " +
                              std::to_string(i + 1));
      }
      row.push_back(*colour);
    }
    frames.back().push_back(std::move(row));
  }
  closeFrame(source.lines.empty() ? 0 : source.lines.back().number);
  if (frames.empty()) throw SourceError(path, 0, "no frames");
  const int count = static_cast<int>(frames.size());
  Picture picture = MakePicture(frameWidth * count, frameHeight, palette.Key());
  picture.frames = count;
  picture.sourceLine = firstFrameLine;
  for (int f = 0; f < count; ++f) {
    for (int y = 0; y < frameHeight; ++y) {
      for (int x = 0; x < frameWidth; ++x) {
        picture.At(f * frameWidth + x, y) =
            frames[static_cast<std::size_t>(f)][static_cast<std::size_t>(y)]
                  [static_cast<std::size_t>(x)];
      }
    }
  }
  return picture;
}

}  // namespace beluna::assetc
