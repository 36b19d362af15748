// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Reading the compiled data directory in the content tests: a small PCX
// decoder of our own, the picture list with the layout's limits, and the
// CR LF lines of the text files.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace beluna::testing {

struct PcxPicture {
  std::vector<std::uint8_t> file;  // the whole file
  int width = 0;
  int height = 0;
  int bytesPerLine = 0;
  std::vector<std::uint8_t> indices;  // width x height, row by row
  int highestIndex = 0;
  std::array<std::array<std::uint8_t, 3>, 256> palette{};  // 8-bit components
  std::uint8_t At(int x, int y) const { return indices[static_cast<std::size_t>(y) * width + x]; }
  // The colour of index i as the game holds it (6-bit components).
  std::array<std::uint8_t, 3> Colour6(int i) const {
    const auto& c = palette[static_cast<std::size_t>(i)];
    return {static_cast<std::uint8_t>(c[0] / 4), static_cast<std::uint8_t>(c[1] / 4),
            static_cast<std::uint8_t>(c[2] / 4)};
  }
};

// Decodes a data/ picture; the problem goes to `error` (empty when fine).
PcxPicture ReadPcx(const std::filesystem::path& path, std::string& error);

enum class Loading { Transparent, Opaque, Direct };

struct PictureLimit {
  const char* name;  // file name in data/ without ".pcx"
  int frames;
  int maxFrameWidth;
  int maxHeight;
  Loading loading;
};

// Every picture the game reads, with the room its place on the screen
// leaves it.
const std::vector<PictureLimit>& PictureLimits();

// A text file of data/ split at CR LF; a line end of LF alone is reported
// in `error`.
std::vector<std::string> ReadCrLfLines(const std::filesystem::path& path, std::string& error);

}  // namespace beluna::testing
