// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Sharp scaling into the window surface, and pushing the rows it wrote.
#include "hosts/sdl/video/surface_presenter.hpp"

namespace beluna {

bool SurfacePresenter::Open(SDL_Window* window) {
  window_ = window;
  // The window's own pixels, pushed without a renderer (which SDL would
  // otherwise put behind the surface).
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  const SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (!surface) return false;
  // Looked up straight into the surface's byte order where it has 4 bytes a
  // pixel; into the texture's, and converted, where it has fewer.
  const SDL_PixelFormat& format = *surface->format;
  if (format.BytesPerPixel == 4) {
    layout_ = {format.Rshift, format.Gshift, format.Bshift, format.Amask};
  }
  return true;
}

bool SurfacePresenter::OutputSize(int& width, int& height) const {
  const SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (!surface) return false;
  width = surface->w;
  height = surface->h;
  return true;
}

void SurfacePresenter::Show(const ScreenPixels& pixels, ScreenRowSet rows, const SDL_Rect& area) {
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (!surface) return;
  // A new surface, or the picture elsewhere on it: drawn whole, on black.
  const bool anew = surface != surface_ || area.w != picture_.w || area.h != picture_.h ||
                    area.x != picture_.x || area.y != picture_.y;
  surface_ = surface;
  picture_ = area;
  scaler_.Configure(area.w, area.h);
  if (anew) {
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
    rows.set();
  }
  if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
  // A surface of 4 bytes a pixel is scaled into straight; one of fewer
  // through a buffer converted row by row.
  const SDL_PixelFormat& format = *surface->format;
  const bool direct = format.BytesPerPixel == 4;
  auto* base = static_cast<std::uint8_t*>(surface->pixels) + area.y * surface->pitch +
               area.x * format.BytesPerPixel;
  std::uint32_t* out = reinterpret_cast<std::uint32_t*>(base);
  int pitch = surface->pitch / 4;
  if (!direct) {
    converted_.resize(static_cast<std::size_t>(area.w) * area.h);
    out = converted_.data();
    pitch = area.w;
  }
  const int runs = scaler_.Scale(pixels, rows, out, pitch, runs_);
  for (int i = 0; i < runs; ++i) {
    const RowRun& run = runs_[static_cast<std::size_t>(i)];
    if (!direct) {
      SDL_ConvertPixels(area.w, run.count, SDL_PIXELFORMAT_RGBA32,
                        converted_.data() + static_cast<std::ptrdiff_t>(run.first) * area.w,
                        area.w * 4, format.format, base + run.first * surface->pitch,
                        surface->pitch);
    }
    rects_[static_cast<std::size_t>(i)] = SDL_Rect{area.x, area.y + run.first, area.w, run.count};
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  // Only the rows written go to the screen, unless the surface is new.
  if (anew) {
    SDL_UpdateWindowSurface(window_);
  } else {
    SDL_UpdateWindowSurfaceRects(window_, rects_.data(), runs);
  }
}

}  // namespace beluna
