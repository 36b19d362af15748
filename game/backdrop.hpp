// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The level backdrop: one 320 x 180 picture assembled at start-up from the
// ground tiles, the cave background, the sky bands and the sky pictures.
#pragma once

namespace beluna {

// Draws the level into the Backdrop (already created, filled with colour 8),
// loading its nine pictures into the SpriteBank with the first nine steps of
// the loading bar.
void BuildBackdrop();

}  // namespace beluna
