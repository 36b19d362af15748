// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The content tests' PCX decoder, picture limits and line reader.
#include "support/content_support.hpp"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace beluna::testing {

PcxPicture ReadPcx(const std::filesystem::path& path, std::string& error) {
  PcxPicture p;
  std::ifstream in(path, std::ios::binary);
  p.file.assign(std::istreambuf_iterator<char>(in), {});
  const auto& f = p.file;
  if (f.size() < 128 + 769) {
    error = "too short";
    return p;
  }
  auto u16 = [&](std::size_t at) { return f[at] | (f[at + 1] << 8); };
  p.width = u16(8) - u16(4) + 1;
  p.height = u16(10) - u16(6) + 1;
  p.bytesPerLine = u16(66);
  if (p.bytesPerLine < p.width) {
    error = "bytes per line below the width";
    return p;
  }
  const std::size_t end = f.size() - 769;
  std::size_t at = 128;
  p.indices.assign(static_cast<std::size_t>(p.width) * p.height, 0);
  for (int y = 0; y < p.height; ++y) {
    int x = 0;
    while (x < p.bytesPerLine) {
      if (at >= end) {
        error = "pixel data runs into the palette";
        return p;
      }
      int count = 1;
      std::uint8_t value = f[at++];
      if (value >= 0xC0) {
        count = value & 0x3F;
        if (at >= end) {
          error = "a run without its value";
          return p;
        }
        value = f[at++];
      }
      if (x + count > p.bytesPerLine) {
        error = "a run crosses the end of a row";
        return p;
      }
      for (int i = 0; i < count; ++i, ++x) {
        if (x < p.width) {
          p.indices[static_cast<std::size_t>(y) * p.width + x] = value;
          p.highestIndex = std::max<int>(p.highestIndex, value);
        }
      }
    }
  }
  if (at != end) error = "bytes left between the pixel data and the palette marker";
  for (int i = 0; i < 256; ++i) {
    for (int k = 0; k < 3; ++k) p.palette[static_cast<std::size_t>(i)][static_cast<std::size_t>(k)] = f[end + 1 + 3 * i + k];
  }
  return p;
}

const std::vector<PictureLimit>& PictureLimits() {
  using enum Loading;
  static const std::vector<PictureLimit> limits = {
      // Ground tiles: eight (or six) edge to edge across 320 (240) pixels.
      {"gnd_mid", 1, 40, 20, Transparent},
      {"gnd_left", 1, 16, 20, Transparent},  // at x 24, before the first gnd_mid at 40
      {"gnd_rght", 1, 40, 20, Transparent},
      {"gnd_cave", 1, 40, 20, Transparent},
      {"gnd_ston", 1, 40, 10, Transparent},  // at row 170 of a 180-row backdrop
      {"caveback", 1, 40, 12, Transparent},  // 7 rows from row 118, overlapping by 2
      {"sky1", 1, 280, 90, Transparent},     // at (40, 15), above the lane 2 ground
      {"sky2", 1, 200, 100, Transparent},    // at (120, 2)
      {"sky4", 1, 80, 85, Transparent},      // at (240, 20)
      // Monsters enter at x 260; lane 1's baseline is row 45.
      {"m_1", 6, 60, 46, Transparent},
      {"m_2", 6, 60, 46, Transparent},
      {"m_3", 4, 60, 46, Transparent},
      {"m_4", 5, 60, 46, Transparent},
      {"m_5", 6, 60, 46, Transparent},
      {"fireball", 5, 40, 40, Transparent},
      // The heroine stands above lane baselines from row 45.
      {"bln_walk", 11, 40, 43, Transparent},  // drawn 3 rows lower than standing
      {"bln_wait", 1, 40, 40, Transparent},
      {"teleport", 9, 40, 40, Transparent},  // 5 rows above her head top
      {"heart", 1, 19, 17, Transparent},     // three slots from x 122 in a 20-row strip
      {"bonus", 1, 13, 11, Transparent},     // fifteen zigzag slots, rows 1 and 9
      {"mana", 1, 12, 17, Transparent},      // eight slots from x 3, before the hearts
      {"win", 1, 75, 80, Transparent},       // left of the end panel's texts
      {"selector", 1, 35, 15, Transparent},  // at x 105, left of the captions; items 15 rows apart
      {"logo", 1, 219, 40, Opaque},          // the logo panel
      {"star", 1, 55, 100, Transparent},     // at (245, 50) on the story page
      {"intro", 1, 320, 200, Direct},        // full screen
  };
  return limits;
}

std::vector<std::string> ReadCrLfLines(const std::filesystem::path& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  const std::string all(std::istreambuf_iterator<char>(in), {});
  if (!in.good() && !in.eof()) error = "cannot read";
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < all.size()) {
    const std::size_t cr = all.find("\r\n", start);
    const std::size_t lf = all.find('\n', start);
    if (cr == std::string::npos || lf < cr + 1) {
      error = "line " + std::to_string(lines.size() + 1) + " does not end with CR LF";
      return lines;
    }
    lines.push_back(all.substr(start, cr - start));
    start = cr + 2;
  }
  return lines;
}

}  // namespace beluna::testing
