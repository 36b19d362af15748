// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The icons of the desktop and of the page: square-pixel art in
// assets/icons/, one design for each base size (16.txt, 24.txt, 32.txt).
// Every size is drawn from the largest design that divides it, each pixel
// repeated N x N times, so no size is ever blurred.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "tools/assetc/colour.hpp"

namespace beluna::assetc {

inline constexpr std::array<int, 3> kIconDesigns{16, 24, 32};
// The sizes of the hicolor theme that the designs give by whole multiples.
inline constexpr std::array<int, 7> kIconSizes{16, 24, 32, 48, 64, 128, 256};
// The page's: its favicons and the two sizes a web app manifest wants.
inline constexpr std::array<int, 4> kWebIconSizes{16, 32, 192, 512};

class IconArt {
 public:
  // Reads every design over the master palette; fails with a SourceError
  // when one is missing or not square at the size its name says.
  static IconArt Read(const std::string& assetsDir);

  // The design a size is drawn from: the largest that divides it.
  static int DesignFor(int size);
  // size x size pixels as RGBA bytes, the key colour fully transparent.
  std::vector<std::uint8_t> Rgba(int size) const;

 private:
  std::map<int, Picture> designs_;
  Colour key_;
};

}  // namespace beluna::assetc
