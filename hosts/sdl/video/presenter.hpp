// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// What the window's two ways of putting the picture on the screen share,
// one of them chosen as the window opens: through a renderer
// (renderer_presenter.hpp), or straight into the window's surface where no
// graphics processor draws (surface_presenter.hpp).
#pragma once

#include <SDL.h>

#include "hosts/common/presentation/screen_rgb.hpp"
#include "hosts/sdl/video/screen_changes.hpp"
#include "hosts/sdl/video/sharp_scaler.hpp"

namespace beluna {

class Presenter {
 public:
  virtual ~Presenter() = default;

  // Sets up the presentation in `window`; false when SDL cannot (SDL_GetError
  // says why).
  virtual bool Open(SDL_Window* window) = 0;
  // The byte order the frame's pixels are to be looked up into.
  virtual PixelLayout Layout() const = 0;
  // The size in pixels of the output the picture is placed in; false while
  // there is none.
  virtual bool OutputSize(int& width, int& height) const = 0;
  // Shows the frame, `pixels` looked up into Layout(), in `area` of the
  // output, redoing at least the output rows that show the screen rows in
  // `rows`.
  virtual void Show(const ScreenPixels& pixels, ScreenRowSet rows, const SDL_Rect& area) = 0;
  // Forgets what the output shows, so that the next Show draws all of it,
  // borders and all (after the window was resized or uncovered).
  virtual void Forget() = 0;
};

}  // namespace beluna
