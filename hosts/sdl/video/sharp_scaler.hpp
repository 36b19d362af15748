// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Sharp scaling of the 320 x 200 screen to any picture size on the CPU:
// nearest-neighbour to a whole multiple, then one smooth (linear) step down
// to the exact size, so pixels stay crisp and no row or column looks doubled.
// All integer arithmetic; the tables are built once per picture size. A
// frame that changes a few rows of the screen is scaled only where it shows
// them. Pixels are 32 bits, their four bytes scaled alike, so that the
// output takes the byte order of the frame given.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "hosts/sdl/video/screen_changes.hpp"
#include "platform/services/machine.hpp"

namespace beluna {

// The screen's pixels, looked up through the palette.
using ScreenPixels = std::array<std::uint32_t, kScreenPixels>;

class SharpScaler {
 public:
  // Sets the output size (both at least 1).
  void Configure(int width, int height);
  int Width() const { return width_; }
  int Height() const { return height_; }
  // Runs of output rows.
  using Runs = std::array<RowRun, kScreenHeight>;

  // Writes Width() x Height() pixels, `pitch` pixels a row.
  void Scale(const ScreenPixels& screen, std::uint32_t* out, int pitch);
  // Writes only the output rows that show a source row in `rows`, and puts
  // them into `runs` in order (a run may take in rows between that it did
  // not write, when the runs would not fit); returns the number of runs.
  int Scale(const ScreenPixels& screen, const ScreenRowSet& rows, std::uint32_t* out, int pitch,
            Runs& runs);

 private:
  // One output column or row: source positions a and b and b's weight /256.
  struct Tap {
    int a, b, weight;
  };
  static std::vector<Tap> Taps(int outSize, int sourceSize);
  // Source row `row` scaled horizontally into `out`.
  void ScaleRow(const ScreenPixels& screen, int row, std::uint32_t* out) const;
  // Two scaled rows mixed, `weight` of 256 towards b.
  void MixRows(const std::uint32_t* a, const std::uint32_t* b, int weight,
               std::uint32_t* out) const;

  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint16_t> columnSources_;  // each column's source pixel a
  std::vector<std::pair<int, Tap>> seams_;    // the columns that mix, with their taps
  std::vector<Tap> rows_;
  std::vector<std::uint32_t> rowA_, rowB_;
};

// Linear mix of two pixels, byte by byte, `weight` of 256 towards b.
std::uint32_t Mix(std::uint32_t a, std::uint32_t b, int weight);

}  // namespace beluna
