// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// PCX pictures and the shared palette they are merged into.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "gfx/image_block.hpp"
#include "gfx/sprite_bank.hpp"

namespace beluna {

// A colour of 6-bit components.
struct ColourRecord {
  std::int16_t red = 0;
  std::int16_t green = 0;
  std::int16_t blue = 0;
};

// Packed colour: red + 256 x green + 65536 x blue.
using PackedColour = std::int32_t;

// The grey of a colour, as a greyed load gives it: the mean of the three.
ColourRecord Greyed(const ColourRecord& colour);

// The loaders print one line per picture once this is called, each also on
// standard error.
void EnableLoaderLog();
// Palette base and next free colour both become `base`.
void StartPalette(int base);

// Decodes a picture straight into `block`, each pixel shifted by the palette
// base; the picture's own colours go to `colours`, the highest index used
// plus 1 to `colourCount`. The shared palette is not touched.
void LoadPcxDirect(Block block, std::string_view fileName, std::span<ColourRecord, 256> colours,
                   std::int16_t& colourCount);

// Decodes, greys (grey = 1), merges into the shared palette, remaps and
// stores a picture: as one image (mode 1) or as a strip of `frames` frames.
void LoadPicture(Bank bank, ImageRecord& image, SpriteRecord& sprite, int mode,
                 std::string_view fileName, int frames, int rate, int tx, int ty, int grey);

// The palette allocation state.
int PaletteBase();
int NextFreeColour();
PackedColour SharedColour(int reg);

}  // namespace beluna
