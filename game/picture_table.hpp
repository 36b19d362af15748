// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The pictures the game loads into its banks, in the order it loads them:
// the nine of the backdrop, then the sprite pictures. The asset compiler
// reads the same table to check the content against it.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "gfx/sprite_bank.hpp"

namespace beluna {

// How a picture is loaded: every kind but Opaque makes the colour of its
// top-left pixel transparent; Grey loads an image with its colours greyed.
enum class PictureKind { Strip, Image, Grey, Opaque };

struct SpritePicture {
  std::string_view file;
  PictureKind kind;
  bool monster;         // MonsterBank, else SpriteBank
  SpriteRecord* strip;  // for strips
  ImageRecord* image;   // for single pictures
  int frames;
  int rate;
};

// The first register of the shared palette the bank pictures' colours are
// merged into (the palette base the loading sequence starts).
inline constexpr int kSharedPaletteBase = 20;

// The backdrop's pictures, each an image into the SpriteBank.
inline constexpr std::array<std::string_view, 9> kBackdropPictures = {
    "data\\gnd_mid.pcx",  "data\\gnd_left.pcx", "data\\gnd_rght.pcx",
    "data\\gnd_cave.pcx", "data\\gnd_ston.pcx", "data\\caveback.pcx",
    "data\\sky1.pcx",     "data\\sky2.pcx",     "data\\sky4.pcx",
};

// The sprite pictures, with the records they fill.
std::span<const SpritePicture> SpritePictures();

}  // namespace beluna
