// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Whether the window would be seen at all. Without a display SDL may fall
// back to a video driver that shows nothing (offscreen, dummy), and the game
// would run unseen for ever; such a driver is used only when the player asks
// for it by name (SDL_VIDEODRIVER).
#pragma once

#include <string_view>

namespace beluna {

// Before SDL starts: true when no driver was asked for and the environment
// names no display (neither DISPLAY nor WAYLAND_DISPLAY).
bool LacksDisplay(std::string_view requestedDriver, std::string_view display,
                  std::string_view waylandDisplay);

// Once SDL runs: true when it fell back, unasked, to a driver that shows
// nothing.
bool ShowsNothing(std::string_view requestedDriver, std::string_view currentDriver);

}  // namespace beluna
