// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Where the picture shows in the window, for each shape and scaling.
#include "hosts/sdl/video/picture_area.hpp"

#include <gtest/gtest.h>

namespace beluna {
namespace {

TEST(PictureArea, EachShapeAndScaling) {
  const struct {
    int outW, outH;
    Aspect aspect;
    Scaling scaling;
    PictureRect expected;
  } cases[] = {
      // Sharp: the largest area of the shape, centred.
      {960, 720, Aspect::FourThree, Scaling::Sharp, {0, 0, 960, 720}},
      {1920, 1080, Aspect::FourThree, Scaling::Sharp, {240, 0, 1440, 1080}},
      {1000, 700, Aspect::Square, Scaling::Sharp, {0, 37, 1000, 625}},
      {320, 240, Aspect::FourThree, Scaling::Sharp, {0, 0, 320, 240}},
      // Whole multiples: 4 x 5 is 1.25 rows a column, the nearest to 1.2
      // that fits 1080 rows; 5 x 6 is exactly 1.2.
      {1920, 1080, Aspect::FourThree, Scaling::WholeMultiples, {320, 40, 1280, 1000}},
      {1600, 1200, Aspect::FourThree, Scaling::WholeMultiples, {0, 0, 1600, 1200}},
      // Too small for any multiple near 1.2: square pixels, as large as fit.
      {960, 720, Aspect::FourThree, Scaling::WholeMultiples, {0, 60, 960, 600}},
      {1920, 1080, Aspect::Square, Scaling::WholeMultiples, {160, 40, 1600, 1000}},
      {330, 210, Aspect::Square, Scaling::WholeMultiples, {5, 5, 320, 200}},
  };
  for (const auto& c : cases) {
    const PictureRect area = PictureArea(c.outW, c.outH, c.aspect, c.scaling);
    EXPECT_EQ(area, c.expected) << c.outW << "x" << c.outH << " got " << area.x << "," << area.y
                                << " " << area.w << "x" << area.h;
  }
}

}  // namespace
}  // namespace beluna
