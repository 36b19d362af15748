// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The picture straight into the window's own surface, for an X server
// without direct rendering (a virtual or remote one): there OpenGL could
// only be a software rasteriser, and SDL's software renderer redoes the
// whole picture at every frame. Here the same sharp scaling runs on the CPU,
// redoing and pushing only the output rows that show the rows a frame
// changed; a held game is dimmed in place under its labels.
#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <vector>

#include "hosts/sdl/video/presenter.hpp"

namespace beluna {

class SurfacePresenter final : public Presenter {
 public:
  bool Open(SDL_Window* window) override;
  PixelLayout Layout() const override { return layout_; }
  bool OutputSize(int& width, int& height) const override;
  void Show(const ScreenPixels& pixels, ScreenRowSet rows, const SDL_Rect& area) override;
  void Forget() override { surface_ = nullptr; }

 private:
  SDL_Window* window_ = nullptr;
  PixelLayout layout_ = kRgbaBytes;  // the byte order the frame goes to
  SDL_Surface* surface_ = nullptr;   // the window surface drawn last
  SDL_Rect picture_{0, 0, 1, 1};     // where the picture lies on it
  SharpScaler scaler_;
  SharpScaler::Runs runs_;
  std::array<SDL_Rect, kScreenHeight> rects_;
  std::vector<std::uint32_t> converted_;  // for surfaces of 2 or 3 bytes a pixel
};

}  // namespace beluna
