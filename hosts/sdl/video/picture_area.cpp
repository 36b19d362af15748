// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The picture's place for both scalings.
#include "hosts/sdl/video/picture_area.hpp"

#include <algorithm>
#include <cstdlib>

#include "platform/services/screen_size.hpp"

namespace beluna {
namespace {

// Each screen pixel a whole number of columns and rows: of the multiples
// that fit, those whose rows come nearest to the shape's (1.2 times the
// columns at 4:3, as many at square pixels), and of those the largest.
void WholeMultiples(int outW, int outH, bool fourThree, int& w, int& h) {
  const int rowsPerColumn = fourThree ? 6 : 5;  // in fifths
  long best = 0;
  bool found = false;
  for (int fx = 1; kScreenWidth * fx <= std::max(outW, kScreenWidth); ++fx) {
    for (int fy = 1; kScreenHeight * fy <= std::max(outH, kScreenHeight); ++fy) {
      const long miss = std::labs(5L * fy - static_cast<long>(rowsPerColumn) * fx) * 1000 / fx;
      const long score = miss * 1000000 - static_cast<long>(fx) * fy;
      if (!found || score < best) {
        found = true;
        best = score;
        w = kScreenWidth * fx;
        h = kScreenHeight * fy;
      }
    }
  }
}

}  // namespace

PictureRect PictureArea(int outW, int outH, Aspect aspect, Scaling scaling) {
  const bool fourThree = aspect == Aspect::FourThree;
  int w = 1, h = 1;
  if (scaling == Scaling::WholeMultiples) {
    WholeMultiples(outW, outH, fourThree, w, h);
  } else {
    // The largest area of the picture's shape that fits.
    const int shapeH = fourThree ? kFourThreeHeight : kScreenHeight;
    w = outW;
    h = outW * shapeH / kScreenWidth;
    if (h > outH) {
      h = outH;
      w = outH * kScreenWidth / shapeH;
    }
  }
  return PictureRect{(outW - w) / 2, (outH - h) / 2, std::max(w, 1), std::max(h, 1)};
}

}  // namespace beluna
