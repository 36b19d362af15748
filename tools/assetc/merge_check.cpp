// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The game's palette merge run over the game's picture table, each picture's
// colours as the game reads them from its PCX file: the palette in the order
// the writer puts it (the top-left pixel's colour first), 6 bits a component.
#include "tools/assetc/merge_check.hpp"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "game/picture_table.hpp"
#include "gfx/palette.hpp"
#include "gfx/palette_merge.hpp"
#include "gfx/pcx.hpp"
#include "tools/assetc/pcx_writer.hpp"
#include "tools/assetc/picture_rules.hpp"

namespace beluna::assetc {
namespace {

static_assert(kSharedPaletteBase + kSharedRegisters == 255);

// Merges one load of `file`; false when its colours do not fit.
bool Merge(const std::map<std::string, Picture>& pictures, std::string_view file, bool opaque,
           bool greyed) {
  const auto it = pictures.find(std::string(PictureName(file)));
  if (it == pictures.end()) return true;
  const std::vector<Colour> colours = PictureColours(it->second);
  std::array<PackedColour, 256> packed{};
  for (std::size_t j = 0; j < colours.size(); ++j) {
    const ColourRecord read{static_cast<std::int16_t>(colours[j].red / 4),
                            static_cast<std::int16_t>(colours[j].green / 4),
                            static_cast<std::int16_t>(colours[j].blue / 4)};
    packed[j] = PackColour(greyed ? Greyed(read) : read);
  }
  const int highest = static_cast<int>(colours.size()) - 1;
  const int transparent = opaque ? -1 : 0;
  // The colours the merge would give a register of its own.
  int fresh = 0;
  for (int j = 0; j <= highest; ++j) {
    if (j == transparent) continue;
    bool known = false;
    for (int reg = PaletteBase(); reg < NextFreeColour() && !known; ++reg) {
      known = SharedColour(reg) == packed[static_cast<std::size_t>(j)];
    }
    const bool earlier =
        std::find(packed.begin() + std::max(transparent + 1, 0), packed.begin() + j,
                  packed[static_cast<std::size_t>(j)]) != packed.begin() + j;
    fresh += !known && !earlier;
  }
  if (NextFreeColour() + fresh > kSharedPaletteBase + kSharedRegisters) return false;
  std::array<std::uint8_t, 256> registers{};
  MergeColours(packed, highest, transparent, registers, file);
  return true;
}

}  // namespace

std::string SharedPaletteOverflow(const std::map<std::string, Picture>& pictures) {
  ResetPaletteAllocation();
  StartPalette(kSharedPaletteBase);
  for (const std::string_view file : kBackdropPictures) {
    if (!Merge(pictures, file, false, false)) return std::string(file);
  }
  for (const SpritePicture& picture : SpritePictures()) {
    if (!Merge(pictures, picture.file, picture.kind == PictureKind::Opaque,
               picture.kind == PictureKind::Grey)) {
      return std::string(picture.file);
    }
  }
  return "";
}

}  // namespace beluna::assetc
