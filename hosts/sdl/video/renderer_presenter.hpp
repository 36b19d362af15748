// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The picture through the renderer SDL picks (its own software renderer
// where it has no other): the palette lookup into a streaming texture, a
// nearest-neighbour prescale to a whole multiple, a smooth final pass into
// the picture area, vsync on.
#pragma once

#include <SDL.h>

#include "hosts/sdl/video/presenter.hpp"

namespace beluna {

class RendererPresenter final : public Presenter {
 public:
  RendererPresenter() = default;
  RendererPresenter(const RendererPresenter&) = delete;
  RendererPresenter& operator=(const RendererPresenter&) = delete;
  ~RendererPresenter() override;

  bool Open(SDL_Window* window) override;
  PixelLayout Layout() const override { return kRgbaBytes; }
  bool OutputSize(int& width, int& height) const override;
  // Draws the whole output every time.
  void Show(const ScreenPixels& pixels, ScreenRowSet rows, const SDL_Rect& area) override;
  void Forget() override {}

 private:
  bool EnsurePrescale(int factor);

  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* frame_ = nullptr;      // 320 x 200, one texel a screen pixel
  SDL_Texture* prescaled_ = nullptr;  // whole multiple of the frame
  int prescale_ = 0;
};

}  // namespace beluna
