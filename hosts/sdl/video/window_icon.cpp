// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Wraps the generated pixels in a surface for SDL_SetWindowIcon, which
// copies them.
#include "hosts/sdl/video/window_icon.hpp"

#include "hosts/sdl/video/window_icon_pixels.hpp"

namespace beluna {

void SetWindowIcon(SDL_Window* window) {
  // SDL only reads the pixels, though its signature asks for a mutable pointer.
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<std::uint32_t*>(kWindowIconPixels.data()), kWindowIconSize, kWindowIconSize, 32,
      kWindowIconSize * 4, SDL_PIXELFORMAT_RGBA8888);
  if (!icon) return;
  SDL_SetWindowIcon(window, icon);
  SDL_FreeSurface(icon);
}

}  // namespace beluna
