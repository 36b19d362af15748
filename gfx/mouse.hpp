// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The mouse driver's position, buttons and cursor range (the game itself
// does not use the mouse).
#pragma once

#include <cstdint>

namespace beluna {

void ReadMouse(std::int16_t& x, std::int16_t& y, std::int16_t& left, std::int16_t& right);
void SetMouseRange(int xmin, int ymin, int xmax, int ymax);

}  // namespace beluna
