// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The status strip of play, the frame-rate overlay and the end-of-game panel.
#pragma once

#include "gfx/image_block.hpp"

namespace beluna {

// Lives, mana and collected bonuses: drawn into the PanelBuffer and put on
// the screen's top 20 rows when they differ from what the strip shows.
void DrawStatusStrip();
// The strip is no longer on the screen (the screen was cleared): the next
// DrawStatusStrip draws it.
void ForgetStatusStrip();
// "FPS: n Kb: k" at (5, 0) of the target when show_fps is on.
void DrawFpsOverlay(Surface target);
// The framed panel over the last frame of play on the screen.
void ShowEndPanel(int outcome);

}  // namespace beluna
