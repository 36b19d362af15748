// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The content tests' picture list, layout limits and line reader.
#include "support/content_support.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "game/picture_table.hpp"

namespace beluna::testing {
namespace {

using enum Loading;

// "data\\gnd_mid.pcx": "gnd_mid".
std::string NameOf(std::string_view file) {
  constexpr std::string_view kFolder = "data\\", kExtension = ".pcx";
  return std::string(file.substr(kFolder.size(), file.size() - kFolder.size() - kExtension.size()));
}

std::vector<PictureLoad> GameLoads() {
  std::vector<PictureLoad> loads;
  for (std::string_view file : kBackdropPictures) {
    loads.push_back({NameOf(file), Transparent, 1, false});
  }
  for (const SpritePicture& picture : SpritePictures()) {
    const Loading loading = picture.kind == PictureKind::Opaque ? Opaque : Transparent;
    loads.push_back(
        {NameOf(picture.file), loading, picture.frames, picture.kind == PictureKind::Grey});
  }
  loads.push_back({"intro", Direct, 1, false});
  return loads;
}

constexpr PictureLimit kLimits[] = {
    // Ground tiles: eight (or six) edge to edge across 320 (240) pixels.
    {"gnd_mid", 40, 20},
    {"gnd_left", 16, 20},  // at x 24, before the first gnd_mid at 40
    {"gnd_rght", 40, 20},
    {"gnd_cave", 40, 20},
    {"gnd_ston", 40, 10},  // at row 170 of a 180-row backdrop
    {"caveback", 40, 12},  // 7 rows from row 118, overlapping by 2
    {"sky1", 280, 90},     // at (40, 15), above the lane 2 ground
    {"sky2", 200, 100},    // at (120, 2)
    {"sky4", 80, 85},      // at (240, 20)
    // Monsters enter at x 260; lane 1's baseline is row 45.
    {"m_1", 60, 46},
    {"m_2", 60, 46},
    {"m_3", 60, 46},
    {"m_4", 60, 46},
    {"m_5", 60, 46},
    {"fireball", 40, 40},
    // The heroine stands above lane baselines from row 45.
    {"bln_walk", 40, 43},  // drawn 3 rows lower than standing
    {"bln_wait", 40, 40},
    {"teleport", 40, 40},  // 5 rows above her head top
    {"heart", 19, 17},     // three slots from x 122 in a 20-row strip
    {"bonus", 13, 11},     // fifteen zigzag slots, rows 1 and 9
    {"mana", 12, 17},      // eight slots from x 3, before the hearts
    {"win", 75, 80},       // left of the end panel's texts
    {"selector", 35, 15},  // at x 105, left of the captions; items 15 rows apart
    {"logo", 219, 40},     // the logo panel
    {"star", 55, 100},     // at (245, 50) on the story page
    {"intro", 320, 200},   // full screen
};

}  // namespace

const std::vector<PictureLoad>& PictureLoads() {
  static const std::vector<PictureLoad> loads = GameLoads();
  return loads;
}

std::vector<PictureLoad> Pictures() {
  std::vector<PictureLoad> pictures;
  for (const PictureLoad& load : PictureLoads()) {
    bool seen = false;
    for (const PictureLoad& picture : pictures) seen = seen || picture.name == load.name;
    if (!seen) pictures.push_back(load);
  }
  return pictures;
}

int FramesOf(std::string_view name) {
  for (const PictureLoad& load : PictureLoads()) {
    if (load.name == name) return load.frames;
  }
  ADD_FAILURE() << "the game loads no picture " << name;
  return 1;
}

const PictureLimit* LimitOf(std::string_view name) {
  for (const PictureLimit& limit : kLimits) {
    if (limit.name == name) return &limit;
  }
  ADD_FAILURE() << "the layout leaves no place for the picture " << name;
  return nullptr;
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
