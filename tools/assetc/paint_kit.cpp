// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Drawing helpers for the pictures drawn by code.
#include "tools/assetc/paint_kit.hpp"

#include <cmath>

namespace beluna::assetc {

void FillEllipse(Picture& p, double cx, double cy, double rx, double ry,
                 const std::function<Colour(int x, int y)>& colour) {
  for (int y = 0; y < p.height; ++y) {
    for (int x = 0; x < p.width; ++x) {
      const double u = (x + 0.5 - cx) / rx;
      const double v = (y + 0.5 - cy) / ry;
      if (u * u + v * v <= 1.0) p.At(x, y) = colour(x, y);
    }
  }
}

void FillEllipse(Picture& p, double cx, double cy, double rx, double ry, Colour c) {
  FillEllipse(p, cx, cy, rx, ry, [c](int, int) { return c; });
}

void Outline(Picture& p, Colour background, Colour line) {
  Picture out = p;
  for (int y = 0; y < p.height; ++y) {
    for (int x = 0; x < p.width; ++x) {
      if (!(p.At(x, y) == background)) continue;
      static constexpr int kNear[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
      for (const auto& d : kNear) {
        const int nx = x + d[0], ny = y + d[1];
        if (nx < 0 || ny < 0 || nx >= p.width || ny >= p.height) continue;
        const Colour n = p.At(nx, ny);
        if (!(n == background) && !(n == line)) {
          out.At(x, y) = line;
          break;
        }
      }
    }
  }
  p = out;
}

bool Dither(int x, int y, double t) {
  static constexpr int kBayer[4][4] = {
      {0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  return t * 16.0 > kBayer[y & 3][x & 3] + 0.5;
}

Colour Mix(Colour a, Colour b, double t) {
  auto m = [t](int u, int v) { return static_cast<std::uint8_t>(std::lround(u + (v - u) * t)); };
  return {m(a.red, b.red), m(a.green, b.green), m(a.blue, b.blue)};
}

}  // namespace beluna::assetc
