// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Small drawing helpers for the pictures drawn by code: discs, outlines,
// ordered dithering between two colours and a fixed random source.
#pragma once

#include <cstdint>
#include <functional>

#include "tools/assetc/colour.hpp"

namespace beluna::assetc {

// Every pixel whose centre lies inside the ellipse gets colour(x, y).
void FillEllipse(Picture& p, double cx, double cy, double rx, double ry,
                 const std::function<Colour(int x, int y)>& colour);
void FillEllipse(Picture& p, double cx, double cy, double rx, double ry, Colour c);
// Pixels of `background` next to (4-neighbour) any other colour become `line`.
void Outline(Picture& p, Colour background, Colour line);
// True where a pixel at (x, y) should take the second colour of a blend
// of weight t (0..1), by a 4 x 4 Bayer pattern.
bool Dither(int x, int y, double t);
// Mixes two 6-bit colours (t = 0 gives a, 1 gives b).
Colour Mix(Colour a, Colour b, double t);

// A small deterministic random source (the pictures never change between
// builds).
class Random {
 public:
  explicit Random(std::uint32_t seed) : state_(seed * 2654435761u + 1) {}
  double Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return (state_ & 0xFFFFFF) / static_cast<double>(0x1000000);
  }

 private:
  std::uint32_t state_;
};

}  // namespace beluna::assetc
