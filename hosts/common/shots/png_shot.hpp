// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Screen shots as 8-bit indexed PNG files holding the screen's bytes and
// all 256 palette registers: a headless run's shots at the screen's 320 x
// 200, the window's screenshots with each pixel a block of columns and
// rows, as the player sees the picture; sampling one pixel of each block
// gives the exact screen back.
#pragma once

#include <string>

#include "platform/services/machine.hpp"

namespace beluna {

// The deflate level of shots (zlib's, -1 for its default, or 0 to 9): the
// fastest, which halves the time of a shot for a file about a third larger.
// What a shot decodes to does not depend on it, and a window's screenshot
// and its replay's shot come from this one writer, so they still match.
inline constexpr int kShotDeflateLevel = 1;

// How many columns and rows of the PNG each screen pixel takes.
struct ShotScale {
  int columns = 1;
  int rows = 1;
};

// Writes the screen as a PNG into the open file `fd`, and closes it; false
// with the reason in `error` when it cannot.
bool WritePngFile(int fd, const Screen& screen, ShotScale scale, int deflateLevel,
                  std::string& error);

}  // namespace beluna
