// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Where the 320 x 200 picture shows in an output of a given size: at 4:3
// (320 x 240 in shape) or with square pixels, as large as fits (sharp
// scaling) or by whole multiples of the screen's pixels only, centred.
#pragma once

#include "hosts/sdl/settings/settings.hpp"

namespace beluna {

struct PictureRect {
  int x = 0, y = 0, w = 1, h = 1;
  friend bool operator==(const PictureRect&, const PictureRect&) = default;
};

PictureRect PictureArea(int outW, int outH, Aspect aspect, Scaling scaling);

}  // namespace beluna
