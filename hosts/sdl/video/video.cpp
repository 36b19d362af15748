// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The window, the choice of its presenter and the picture's place in it.
#include "hosts/sdl/video/video.hpp"

#include <algorithm>
#include <utility>

#include "hosts/common/presentation/screen_rgb.hpp"
#include "hosts/sdl/video/gpu_check.hpp"
#include "hosts/sdl/video/picture_area.hpp"
#include "hosts/sdl/video/renderer_presenter.hpp"
#include "hosts/sdl/video/surface_presenter.hpp"
#include "hosts/sdl/video/window_icon.hpp"

namespace beluna {

Video::~Video() {
  // The presenter's renderer and textures go before their window.
  presenter_.reset();
  if (window_) SDL_DestroyWindow(window_);
}

bool Video::Open(const VideoOptions& options, std::string& error) {
  options_ = options;
  // The smallest window: the picture's shape, 320 x 240 at 4:3.
  const int minW = kScreenWidth;
  const int minH = options.aspect == Aspect::FourThree ? kFourThreeHeight : kScreenHeight;
  window_ = SDL_CreateWindow("BELUNA", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             std::max(options.width, minW), std::max(options.height, minH),
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                                 (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
  if (!window_) {
    error = SDL_GetError();
    return false;
  }
  SetWindowIcon(window_);
  SDL_SetWindowMinimumSize(window_, minW, minH);
  if (options.fullscreen) SDL_ShowCursor(SDL_DISABLE);
  if (GpuMayDraw(window_)) {
    presenter_ = std::make_unique<RendererPresenter>();
  } else {
    presenter_ = std::make_unique<SurfacePresenter>();
  }
  if (!presenter_->Open(window_)) {
    error = SDL_GetError();
    return false;
  }
  return true;
}

void Video::Present(const Screen& screen) {
  const ScreenRowSet rows = ChangedRows(last_, screen);
  if (rows.none()) return;
  last_ = screen;
  ScreenToPixels(last_, pixels_.data(), presenter_->Layout());
  Show(rows);
}

void Video::Refresh() {
  // Drawn whole, borders and all.
  presenter_->Forget();
  Show(ScreenRowSet().set());
}

void Video::Show(ScreenRowSet rows) {
  int outW = 0, outH = 0;
  if (!presenter_->OutputSize(outW, outH)) return;
  const PictureRect area = PictureArea(outW, outH, options_.aspect, options_.scaling);
  picture_ = SDL_Rect{area.x, area.y, area.w, area.h};
  presenter_->Show(pixels_, rows, picture_);
}

void Video::SetPicture(Aspect aspect, Scaling scaling) {
  if (aspect == options_.aspect && scaling == options_.scaling) return;
  options_.aspect = aspect;
  options_.scaling = scaling;
  SDL_SetWindowMinimumSize(window_, kScreenWidth,
                           aspect == Aspect::FourThree ? kFourThreeHeight : kScreenHeight);
  Refresh();
}

void Video::ShowPointer(bool wanted) {
  pointerWanted_ = wanted;
  SDL_ShowCursor(wanted || !Fullscreen() ? SDL_ENABLE : SDL_DISABLE);
}

void Video::SetTitle(const std::string& title) { SDL_SetWindowTitle(window_, title.c_str()); }

void Video::ToScreen(int windowX, int windowY, int& x, int& y) const {
  // Mouse positions come in window points; the picture is in output pixels.
  int winW = 1, winH = 1;
  SDL_GetWindowSize(window_, &winW, &winH);
  int outW = winW, outH = winH;
  presenter_->OutputSize(outW, outH);
  const int px = windowX * outW / std::max(winW, 1) - picture_.x;
  const int py = windowY * outH / std::max(winH, 1) - picture_.y;
  x = std::clamp(px * kScreenWidth / std::max(picture_.w, 1), 0, kScreenWidth - 1);
  y = std::clamp(py * kScreenHeight / std::max(picture_.h, 1), 0, kScreenHeight - 1);
}

void Video::OwnSize(int& width, int& height) const {
  const std::uint32_t flags = SDL_GetWindowFlags(window_);
  if ((flags & (SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_MAXIMIZED)) != 0) return;
  SDL_GetWindowSize(window_, &width, &height);
}

bool Video::Fullscreen() const {
  return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void Video::SetFullscreen(bool on) {
  if (on == Fullscreen()) return;
  // The window's own size, to come back to: an X server without a window
  // manager leaves the window at the screen's size, or SDL thinking so.
  if (on) {
    windowed_ = {0, 0};
    if ((SDL_GetWindowFlags(window_) & SDL_WINDOW_MAXIMIZED) == 0)
      SDL_GetWindowSize(window_, &windowed_.x, &windowed_.y);
  }
  SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  if (!on && windowed_.x > 0) SDL_SetWindowSize(window_, windowed_.x, windowed_.y);
  ShowPointer(pointerWanted_);
}

}  // namespace beluna
