// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// SetFixedPalette and DrawFramedBox.
#include "game/framed_box.hpp"

#include <cstdint>

#include "game/globals.hpp"
#include "gfx/image_block.hpp"
#include "platform/services/services.hpp"

namespace beluna {
namespace {

std::int32_t Packed(int red, int green, int blue) { return red + 256 * green + 65536 * blue; }

}  // namespace

void SetFixedPalette() {
  for (int r = 10; r <= 13; ++r) {
    const int grey = 20 + 10 * (r - 10);
    SetPaletteRegister(r, Packed(grey, grey, grey));
  }
  for (int r = 1; r <= 8; ++r) {
    SetPaletteRegister(r, Packed(40 - 2 * (r - 1), 50 - 2 * (r - 1), 63));
  }
  SetPaletteRegister(19, Packed(63, 63, 63));
  SetPaletteRegister(18, Packed(45, 45, 45));
}

void DrawFramedBox(int x, int width, int y, int height) {
  for (int i = 0; i <= 6; ++i) {
    const int colour = i < 3 ? 10 + i : 16 - i;
    DrawHLine(ComposeBuffer, x + i, x + width - i, y + i, colour);
    DrawHLine(ComposeBuffer, x + i, x + width - i, y + height - i, colour);
    DrawVLine(ComposeBuffer, x + i, y + i, y + height - i, colour);
    DrawVLine(ComposeBuffer, x + width - i, y + i, y + height - i, colour);
  }
  FillRect(ComposeBuffer, x + 7, y + 7, width - 13, height - 13, 10);
}

}  // namespace beluna
