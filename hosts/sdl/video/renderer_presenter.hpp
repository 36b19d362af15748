// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The picture through the renderer SDL picks (its own software renderer
// where it has no other): the palette lookup into a streaming texture, a
// nearest-neighbour prescale to a whole multiple, a smooth final pass into
// the picture area, vsync on. The overlay is a texture blended over the
// picture: half-transparent black dims it, the labels are opaque.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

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
  void Show(const ScreenPixels& pixels, ScreenRowSet rows, const SDL_Rect& area,
            const Overlay& overlay) override;
  void Forget() override {}

 private:
  bool EnsurePrescale(int factor);
  bool EnsureOverlay(int w, int h);

  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* frame_ = nullptr;      // 320 x 200, one texel a screen pixel
  SDL_Texture* prescaled_ = nullptr;  // whole multiple of the frame
  SDL_Texture* overlay_ = nullptr;    // the overlay at the picture's size
  int prescale_ = 0;
  std::vector<std::uint32_t> overlayPixels_;
};

}  // namespace beluna
