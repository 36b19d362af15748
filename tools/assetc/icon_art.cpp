// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Reads the icon designs and scales them by whole multiples.
#include "tools/assetc/icon_art.hpp"

#include <stdexcept>

#include "tools/assetc/grid.hpp"
#include "tools/assetc/palette.hpp"
#include "tools/assetc/source_error.hpp"

namespace beluna::assetc {

IconArt IconArt::Read(const std::string& assetsDir) {
  const MasterPalette palette = MasterPalette::Read(assetsDir + "/palette.txt");
  IconArt art;
  art.key_ = palette.Key();
  for (const int design : kIconDesigns) {
    const std::string path = assetsDir + "/icons/" + std::to_string(design) + ".txt";
    Picture picture = ReadGrid(path, palette);
    if (picture.frames != 1) {
      throw SourceError(path, picture.sourceLine,
                        "an icon has one frame, this one " + std::to_string(picture.frames));
    }
    if (picture.width != design || picture.height != design) {
      throw SourceError(path, picture.sourceLine,
                        "the icon is " + std::to_string(picture.width) + " x " +
                            std::to_string(picture.height) + ", its name says " +
                            std::to_string(design) + " x " + std::to_string(design));
    }
    art.designs_[design] = std::move(picture);
  }
  return art;
}

int IconArt::DesignFor(int size) {
  for (auto it = kIconDesigns.rbegin(); it != kIconDesigns.rend(); ++it) {
    if (size % *it == 0) return *it;
  }
  throw std::logic_error("no icon design divides " + std::to_string(size));
}

std::vector<std::uint8_t> IconArt::Rgba(int size) const {
  const int design = DesignFor(size);
  const Picture& picture = designs_.at(design);
  const int factor = size / design;
  std::vector<std::uint8_t> rgba;
  rgba.reserve(static_cast<std::size_t>(size) * size * 4);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const Colour& c = picture.At(x / factor, y / factor);
      if (c == key_) {
        rgba.insert(rgba.end(), {0, 0, 0, 0});
      } else {
        rgba.insert(rgba.end(), {ToByte(c.red), ToByte(c.green), ToByte(c.blue), 255});
      }
    }
  }
  return rgba;
}

}  // namespace beluna::assetc
