// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The two checks that the game window can be seen.
#include "hosts/sdl/display_check.hpp"

namespace beluna {

bool LacksDisplay(std::string_view requestedDriver, std::string_view display,
                  std::string_view waylandDisplay) {
  return requestedDriver.empty() && display.empty() && waylandDisplay.empty();
}

bool ShowsNothing(std::string_view requestedDriver, std::string_view currentDriver) {
  return requestedDriver.empty() && (currentDriver == "offscreen" || currentDriver == "dummy");
}

}  // namespace beluna
