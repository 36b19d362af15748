// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The fixed palette registers and the bevelled box of seven rings that the
// menu, the loading bar, the story pages and the end panel share.
#pragma once

namespace beluna {

// Registers 10-13, 1-8, 19 and 18 to their fixed colours, in that order.
void SetFixedPalette();

// Seven nested rings (colours 10, 11, 12, 13, 12, 11, 10 from the outside
// in) and a filled interior, covering columns x to x + width and rows y to
// y + height of the ComposeBuffer.
void DrawFramedBox(int x, int width, int y, int height);

}  // namespace beluna
