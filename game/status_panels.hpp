// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The status strip of play, the frame-rate overlay and the end-of-game panel.
#pragma once

namespace beluna {

// Lives, mana and collected bonuses into the PanelBuffer.
void DrawStatusStrip();
// "FPS: n Kb: k" at (5, 0) of the ComposeBuffer when show_fps is on.
void DrawFpsOverlay();
// The framed panel over the last frame of play, then on the screen.
void ShowEndPanel(int outcome);

}  // namespace beluna
