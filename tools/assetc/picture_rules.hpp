// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Every picture the game reads, with how it is loaded (from the game's own
// picture table) and the size the screen layout leaves for it.
#pragma once

#include <span>
#include <string_view>

namespace beluna::assetc {

enum class Loading {
  Transparent,  // into a bank, the top-left pixel's colour is transparent
  Opaque,       // into a bank, every colour shown
  Direct,       // decoded straight to the screen with its own palette
};

struct PictureRule {
  std::string_view name;  // file name without ".pcx"
  Loading loading;
  int frames;
  int maxFrameWidth;
  int maxHeight;
  bool exactSize;  // width and height must equal the limits
  int greyCopies;  // loaded a second time with its colours greyed
};

// In the order the game first loads them into banks (backdrop first), then
// the intro.
std::span<const PictureRule> PictureRules();

// The name of a picture the game loads as `file` ("data\\gnd_mid.pcx": "gnd_mid").
std::string_view PictureName(std::string_view file);

}  // namespace beluna::assetc
