// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// PCX files of the tests, independent of the toolkit's decoder: pictures
// built pixel by pixel and written byte by byte for the toolkit to read, and
// the compiled data's pictures read back by a small decoder of our own.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace beluna::testing {

using Rgb = std::array<std::uint8_t, 3>;

// An 8-bit picture with a 256-colour palette.
struct PcxPicture {
  int width = 1;
  int height = 1;
  std::vector<std::uint8_t> pixels;  // width x height palette indices, row by row
  std::array<Rgb, 256> palette{};    // 8-bit components
  int bytesPerLine = 0;              // 0: the width
  std::uint8_t padding = 0;          // the value written into the padding columns

  std::uint8_t At(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(x)];
  }
  // The highest palette index a pixel uses.
  int HighestIndex() const;
  // The colour of index i as the game holds it (6-bit components).
  Rgb Colour6(int i) const;
};

// A picture the size of the screen whose pixel at (x, y) has index(x, y).
PcxPicture ScreenPicture(const std::function<std::uint8_t(int x, int y)>& index);

// The picture as a run-length encoded PCX file.
std::string EncodePcx(const PcxPicture& picture);
// A PCX file of the given header size, raw pixel data and palette.
std::string RawPcx(int width, int height, std::string_view data,
                   const std::array<Rgb, 256>& palette = {}, int bytesPerLine = 0);

// Decodes a whole PCX file; what is wrong with it goes to `error` (empty
// when it is fine).
PcxPicture DecodePcxFile(std::string_view file, std::string& error);
PcxPicture ReadPcx(const std::filesystem::path& path, std::string& error);

}  // namespace beluna::testing
