// Window, renderer or surface, and the scaling of the screen.
#include "platform/sdl/video.hpp"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/display/screen_rgb.hpp"

namespace beluna {
namespace {

// The picture is 320 x 200 shown as 4:3, pixels 1.2 times as tall as wide.
constexpr int kAspectWidth = 320;
constexpr int kAspectHeight = 240;
constexpr int kDefaultScale = 3;

// True when OpenGL is drawn by a software rasteriser rather than a GPU.
bool SoftwareRasteriser() {
  using GetString = const unsigned char* (*)(unsigned);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  if (!getString) return false;
  const unsigned char* name = getString(0x1F01);  // GL_RENDERER
  if (!name) return false;
  const std::string renderer(reinterpret_cast<const char*>(name));
  for (const char* soft : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR"}) {
    if (renderer.find(soft) != std::string::npos) return true;
  }
  return false;
}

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
  if (OpenRenderer()) return true;
  // The surface path: the window's own pixels, pushed without a rasteriser.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (!SDL_GetWindowSurface(window_)) {
    error = SDL_GetError();
    return false;
  }
  return true;
}

bool Video::OpenRenderer() {
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (renderer_ && !SoftwareRasteriser()) {
    frame_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                               kScreenWidth, kScreenHeight);
    if (frame_) {
      SDL_SetTextureScaleMode(frame_, SDL_ScaleModeNearest);
      return true;
    }
  }
  if (renderer_) SDL_DestroyRenderer(renderer_);
  renderer_ = nullptr;
  return false;
}

SDL_Rect Video::PictureArea(int outW, int outH) const {
  // The largest 4:3 area that fits, centred.
  int w = outW, h = outW * kAspectHeight / kAspectWidth;
  if (h > outH) {
    h = outH;
    w = outH * kAspectWidth / kAspectHeight;
  }
  return SDL_Rect{(outW - w) / 2, (outH - h) / 2, std::max(w, 1), std::max(h, 1)};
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
  last_ = screen;
  Refresh();
}

void Video::Refresh() {
  if (renderer_) {
    PresentWithRenderer();
  } else {
    PresentToSurface();
  }
}

void Video::PresentWithRenderer() {
  ScreenToArgb(last_, rgb_.data());
  SDL_UpdateTexture(frame_, nullptr, rgb_.data(), kScreenWidth * 4);
  int outW = 0, outH = 0;
  SDL_GetRendererOutputSize(renderer_, &outW, &outH);
  picture_ = PictureArea(outW, outH);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  const int factor = std::clamp((picture_.h + kScreenHeight - 1) / kScreenHeight, 1, 8);
  const bool whole = picture_.w == kScreenWidth * factor && picture_.h == kScreenHeight * factor;
  if (!whole && EnsurePrescale(factor) && SDL_SetRenderTarget(renderer_, prescaled_) == 0) {
    SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderCopy(renderer_, prescaled_, nullptr, &picture_);
  } else {
    SDL_RenderCopy(renderer_, frame_, nullptr, &picture_);
  }
  SDL_RenderPresent(renderer_);
}

void Video::PresentToSurface() {
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (!surface) return;
  const SDL_Rect area = PictureArea(surface->w, surface->h);
  const bool resized = area.w != picture_.w || area.h != picture_.h || area.x != picture_.x;
  picture_ = area;
  scaler_.Configure(area.w, area.h);
  if (resized) SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
  if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
  const bool direct = surface->format->BytesPerPixel == 4 && surface->format->Rmask == 0xFF0000 &&
                      surface->format->Gmask == 0x00FF00 && surface->format->Bmask == 0x0000FF;
  auto* base = static_cast<std::uint8_t*>(surface->pixels) + area.y * surface->pitch +
               area.x * surface->format->BytesPerPixel;
  if (direct) {
    scaler_.Scale(last_, reinterpret_cast<std::uint32_t*>(base), surface->pitch / 4);
  } else {
    converted_.resize(static_cast<std::size_t>(area.w) * area.h);
    scaler_.Scale(last_, converted_.data(), area.w);
    SDL_ConvertPixels(area.w, area.h, SDL_PIXELFORMAT_ARGB8888, converted_.data(), area.w * 4,
                      surface->format->format, base, surface->pitch);
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  SDL_UpdateWindowSurface(window_);
}

void Video::ToScreen(int windowX, int windowY, int& x, int& y) const {
  // Mouse positions come in window points; the picture is in output pixels.
  int winW = 1, winH = 1, outW = 1, outH = 1;
  SDL_GetWindowSize(window_, &winW, &winH);
  if (renderer_) {
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
  } else {
    outW = winW;
    outH = winH;
  }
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
