// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Row by row against the frame shown.
#include "hosts/sdl/video/screen_changes.hpp"

#include <cstring>

namespace beluna {

ScreenRowSet ChangedRows(const Screen& shown, const Screen& next) {
  ScreenRowSet rows;
  if (shown.palette != next.palette) return rows.set();
  for (int y = 0; y < kScreenHeight; ++y) {
    const std::size_t at = static_cast<std::size_t>(y) * kScreenWidth;
    rows[static_cast<std::size_t>(y)] =
        std::memcmp(&shown.pixels[at], &next.pixels[at], kScreenWidth) != 0;
  }
  return rows;
}

}  // namespace beluna
