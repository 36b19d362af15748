// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Window, renderer or surface, and the scaling of the screen.
#include "hosts/sdl/video/video.hpp"

#include <algorithm>
#include <string_view>

#include "hosts/sdl/video/gpu_check.hpp"
#include "hosts/sdl/video/overlay.hpp"
#include "hosts/sdl/video/picture_area.hpp"
#include "hosts/sdl/video/window_icon.hpp"

namespace beluna {

Video::~Video() {
  if (overlay_) SDL_DestroyTexture(overlay_);
  if (prescaled_) SDL_DestroyTexture(prescaled_);
  if (frame_) SDL_DestroyTexture(frame_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
}

bool Video::Open(const VideoOptions& options, std::string& error) {
  options_ = options;
  // The smallest window: the picture's shape, 320 x 240 at 4:3.
  const int minW = kScreenWidth,
            minH = options.aspect == Aspect::FourThree ? kFourThreeHeight : kScreenHeight;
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
    if (OpenRenderer()) return true;
    error = SDL_GetError();
    return false;
  }
  // The surface path: the window's own pixels, pushed without a renderer
  // (which SDL would otherwise put behind the surface).
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  const SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (!surface) {
    error = SDL_GetError();
    return false;
  }
  // Looked up straight into the surface's byte order where it has 4 bytes a
  // pixel; into the texture's, and converted, where it has fewer.
  const SDL_PixelFormat& format = *surface->format;
  if (format.BytesPerPixel == 4) layout_ = {format.Rshift, format.Gshift, format.Bshift, format.Amask};
  return true;
}

bool Video::OpenRenderer() {
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC);
  if (!renderer_) return false;
  frame_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                             kScreenWidth, kScreenHeight);
  if (!frame_) return false;
  // The pixels are opaque: copied, never blended.
  SDL_SetTextureBlendMode(frame_, SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(frame_, SDL_ScaleModeNearest);
  return true;
}

SDL_Rect Video::PictureArea(int outW, int outH) const {
  const PictureRect area = beluna::PictureArea(outW, outH, options_.aspect, options_.scaling);
  return SDL_Rect{area.x, area.y, area.w, area.h};
}

bool Video::EnsurePrescale(int factor) {
  if (factor == prescale_ && prescaled_) return true;
  if (prescaled_) SDL_DestroyTexture(prescaled_);
  prescaled_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                 kScreenWidth * factor, kScreenHeight * factor);
  prescale_ = prescaled_ ? factor : 0;
  if (prescaled_) {
    SDL_SetTextureBlendMode(prescaled_, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(prescaled_, SDL_ScaleModeLinear);
  }
  return prescaled_ != nullptr;
}

bool Video::EnsureOverlay(int w, int h) {
  int tw = 0, th = 0;
  if (overlay_ && SDL_QueryTexture(overlay_, nullptr, nullptr, &tw, &th) == 0 && tw == w && th == h) {
    return true;
  }
  if (overlay_) SDL_DestroyTexture(overlay_);
  overlay_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
  if (overlay_) SDL_SetTextureBlendMode(overlay_, SDL_BLENDMODE_BLEND);
  return overlay_ != nullptr;
}

void Video::Present(const Screen& screen) {
  const ScreenRowSet rows = ChangedRows(last_, screen);
  if (rows.none()) return;
  last_ = screen;
  ScreenToPixels(last_, pixels_.data(), layout_);
  if (renderer_) SDL_UpdateTexture(frame_, nullptr, pixels_.data(), kScreenWidth * 4);
  Show(rows);
}

void Video::Refresh() {
  // Drawn whole, borders and all.
  surface_ = nullptr;
  Show(ScreenRowSet().set());
}

void Video::Show(ScreenRowSet rows) {
  // Over the overlay the picture is drawn whole.
  if (HasOverlay()) rows.set();
  if (renderer_) {
    PresentWithRenderer();
  } else {
    PresentToSurface(rows);
  }
}

void Video::SetPaused(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  Refresh();
}

void Video::SetNote(std::string note) {
  if (note == note_) return;
  note_ = std::move(note);
  Refresh();
}

void Video::DrawOverlay(std::uint32_t* pixels, int pitch, int w, int h) const {
  // Labels a little larger than the game's own text at this size.
  const int scale = std::max(1, h / kScreenHeight);
  if (paused_) {
    constexpr std::string_view kPaused = "Paused";
    DrawLabel(pixels, pitch, w, h, (w - LabelWidth(kPaused, scale)) / 2,
              (h - LabelHeight(scale)) / 2, scale, kPaused);
  }
  if (note_.empty()) return;
  // A long note (a screenshot's reason) drawn smaller until it fits.
  int noteScale = scale;
  while (noteScale > 1 && LabelWidth(note_, noteScale) + 8 * noteScale > w) --noteScale;
  DrawLabel(pixels, pitch, w, h, 4 * noteScale, 4 * noteScale, noteScale, note_);
}

void Video::PresentWithRenderer() {
  int outW = 0, outH = 0;
  SDL_GetRendererOutputSize(renderer_, &outW, &outH);
  picture_ = PictureArea(outW, outH);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  const int factor = std::clamp((picture_.h + kScreenHeight - 1) / kScreenHeight, 1, 8);
  const bool whole = picture_.w % kScreenWidth == 0 && picture_.h % kScreenHeight == 0;
  if (!whole && EnsurePrescale(factor) && SDL_SetRenderTarget(renderer_, prescaled_) == 0) {
    SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderCopy(renderer_, prescaled_, nullptr, &picture_);
  } else {
    SDL_RenderCopy(renderer_, frame_, nullptr, &picture_);
  }
  if (HasOverlay() && EnsureOverlay(picture_.w, picture_.h)) {
    // Half-transparent black dims the picture; the labels are opaque.
    overlayPixels_.assign(static_cast<std::size_t>(picture_.w) * picture_.h,
                          paused_ ? 0x80000000u : 0u);
    DrawOverlay(overlayPixels_.data(), picture_.w, picture_.w, picture_.h);
    SDL_UpdateTexture(overlay_, nullptr, overlayPixels_.data(), picture_.w * 4);
    SDL_RenderCopy(renderer_, overlay_, nullptr, &picture_);
  }
  SDL_RenderPresent(renderer_);
}

void Video::PresentToSurface(ScreenRowSet rows) {
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (!surface) return;
  const SDL_Rect area = PictureArea(surface->w, surface->h);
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
  const int runs = scaler_.Scale(pixels_, rows, out, pitch, runs_);
  if (paused_) DimPixels(out, pitch, area.w, area.h, layout_.opaque);
  if (HasOverlay()) DrawOverlay(out, pitch, area.w, area.h);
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

void Video::OwnSize(int& width, int& height) const {
  if ((SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_MAXIMIZED)) != 0) return;
  SDL_GetWindowSize(window_, &width, &height);
}

bool Video::Fullscreen() const {
  return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void Video::ToggleFullscreen() {
  const bool full = Fullscreen();
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  SDL_ShowCursor(full ? SDL_ENABLE : SDL_DISABLE);
}

}  // namespace beluna
