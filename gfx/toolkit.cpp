// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The reset of everything the toolkit's modules keep between calls.
#include "gfx/toolkit.hpp"

#include "gfx/frame_counter.hpp"
#include "gfx/palette_merge.hpp"

namespace beluna {

void ResetToolkit() {
  ResetPaletteAllocation();
  ClearFrameRate();
}

}  // namespace beluna
