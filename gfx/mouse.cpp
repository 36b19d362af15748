// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The mouse driver's position, buttons and range, through the machine.
#include "gfx/mouse.hpp"

#include "platform/services/machine.hpp"

namespace beluna {

void ReadMouse(std::int16_t& x, std::int16_t& y, std::int16_t& left, std::int16_t& right) {
  const Machine::Mouse mouse = CurrentMachine().ReadMouse();
  x = static_cast<std::int16_t>(mouse.x);
  y = static_cast<std::int16_t>(mouse.y);
  left = mouse.left ? 1 : 0;
  right = mouse.right ? 1 : 0;
}

void SetMouseRange(int xmin, int ymin, int xmax, int ymax) {
  CurrentMachine().SetMouseRange(xmin, ymin, xmax, ymax);
}

}  // namespace beluna
