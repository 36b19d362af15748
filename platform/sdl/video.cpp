// Window, renderer and the two-pass scaling of the screen.
#include "platform/sdl/video.hpp"

#include <algorithm>

#include "platform/screen_rgb.hpp"


namespace beluna {
namespace {

// The picture is 320 x 200 shown as 4:3, pixels 1.2 times as tall as wide.
constexpr int kAspectWidth = 320;
constexpr int kAspectHeight = 240;
constexpr int kDefaultScale = 3;

}  // namespace

Video::~Video() {
  if (prescaled_) SDL_DestroyTexture(prescaled_);
  if (frame_) SDL_DestroyTexture(frame_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
}

bool Video::Open(std::string& error) {
  window_ = SDL_CreateWindow("BELUNA", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             kAspectWidth * kDefaultScale, kAspectHeight * kDefaultScale,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    error = SDL_GetError();
    return false;
  }
  SDL_SetWindowMinimumSize(window_, kAspectWidth, kAspectHeight);
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (!renderer_) {
    error = SDL_GetError();
    return false;
  }
  frame_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                             kScreenWidth, kScreenHeight);
  if (!frame_) {
    error = SDL_GetError();
    return false;
  }
  SDL_SetTextureScaleMode(frame_, SDL_ScaleModeNearest);
  return true;
}

bool Video::EnsurePrescale(int factor) {
  if (factor == prescale_ && prescaled_) return true;
  if (prescaled_) SDL_DestroyTexture(prescaled_);
  prescaled_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                 kScreenWidth * factor, kScreenHeight * factor);
  prescale_ = prescaled_ ? factor : 0;
  if (prescaled_) SDL_SetTextureScaleMode(prescaled_, SDL_ScaleModeLinear);
  return prescaled_ != nullptr;
}

void Video::Present(const Screen& screen) {
  ScreenToArgb(screen, rgb_.data());
  SDL_UpdateTexture(frame_, nullptr, rgb_.data(), kScreenWidth * 4);
  Refresh();
}

void Video::Refresh() {
  int outW = 0, outH = 0;
  SDL_GetRendererOutputSize(renderer_, &outW, &outH);
  // The largest 4:3 area that fits the window, centred.
  int w = outW, h = outW * kAspectHeight / kAspectWidth;
  if (h > outH) {
    h = outH;
    w = outH * kAspectWidth / kAspectHeight;
  }
  const SDL_Rect dest{(outW - w) / 2, (outH - h) / 2, w, h};
  picture_ = dest;
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  const int factor = std::clamp((h + kScreenHeight - 1) / kScreenHeight, 1, 8);
  const bool exact = w % kScreenWidth == 0 && h % kScreenHeight == 0 && w / kScreenWidth == h / kScreenHeight;
  if (!exact && EnsurePrescale(factor) && SDL_SetRenderTarget(renderer_, prescaled_) == 0) {
    SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderCopy(renderer_, prescaled_, nullptr, &dest);
  } else {
    SDL_RenderCopy(renderer_, frame_, nullptr, &dest);
  }
  SDL_RenderPresent(renderer_);
}

void Video::ToScreen(int windowX, int windowY, int& x, int& y) const {
  // Mouse positions come in window points; the picture is in output pixels.
  int winW = 1, winH = 1, outW = 1, outH = 1;
  SDL_GetWindowSize(window_, &winW, &winH);
  SDL_GetRendererOutputSize(renderer_, &outW, &outH);
  const int px = windowX * outW / std::max(winW, 1) - picture_.x;
  const int py = windowY * outH / std::max(winH, 1) - picture_.y;
  x = std::clamp(px * kScreenWidth / std::max(picture_.w, 1), 0, kScreenWidth - 1);
  y = std::clamp(py * kScreenHeight / std::max(picture_.h, 1), 0, kScreenHeight - 1);
}

void Video::ToggleFullscreen() {
  const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  SDL_ShowCursor(full ? SDL_ENABLE : SDL_DISABLE);
}

}  // namespace beluna
