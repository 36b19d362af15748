// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The game's own icon on its window, so the window manager does not show
// its default one.
#pragma once

#include <SDL.h>

namespace beluna {

// Sets the icon from the generated pixels; on failure the window keeps the
// default icon.
void SetWindowIcon(SDL_Window* window);

}  // namespace beluna
