// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The renderer's textures and the two passes of the scaling.
#include "hosts/sdl/video/renderer_presenter.hpp"

#include <algorithm>

namespace beluna {

RendererPresenter::~RendererPresenter() {
  if (overlay_) SDL_DestroyTexture(overlay_);
  if (prescaled_) SDL_DestroyTexture(prescaled_);
  if (frame_) SDL_DestroyTexture(frame_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
}

bool RendererPresenter::Open(SDL_Window* window) {
  renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
  if (!renderer_) return false;
  frame_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                             kScreenWidth, kScreenHeight);
  if (!frame_) return false;
  // The pixels are opaque: copied, never blended.
  SDL_SetTextureBlendMode(frame_, SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(frame_, SDL_ScaleModeNearest);
  return true;
}

bool RendererPresenter::OutputSize(int& width, int& height) const {
  return SDL_GetRendererOutputSize(renderer_, &width, &height) == 0;
}

bool RendererPresenter::EnsurePrescale(int factor) {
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

bool RendererPresenter::EnsureOverlay(int w, int h) {
  int tw = 0, th = 0;
  if (overlay_ && SDL_QueryTexture(overlay_, nullptr, nullptr, &tw, &th) == 0 && tw == w &&
      th == h) {
    return true;
  }
  if (overlay_) SDL_DestroyTexture(overlay_);
  overlay_ =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
  if (overlay_) SDL_SetTextureBlendMode(overlay_, SDL_BLENDMODE_BLEND);
  return overlay_ != nullptr;
}

void RendererPresenter::Show(const ScreenPixels& pixels, ScreenRowSet /*rows*/,
                             const SDL_Rect& area, const Overlay& overlay) {
  SDL_UpdateTexture(frame_, nullptr, pixels.data(), kScreenWidth * 4);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  const int factor = std::clamp((area.h + kScreenHeight - 1) / kScreenHeight, 1, 8);
  const bool whole = area.w % kScreenWidth == 0 && area.h % kScreenHeight == 0;
  if (!whole && EnsurePrescale(factor) && SDL_SetRenderTarget(renderer_, prescaled_) == 0) {
    SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderCopy(renderer_, prescaled_, nullptr, &area);
  } else {
    SDL_RenderCopy(renderer_, frame_, nullptr, &area);
  }
  if (overlay.Shown() && EnsureOverlay(area.w, area.h)) {
    overlayPixels_.assign(static_cast<std::size_t>(area.w) * area.h,
                          overlay.paused ? 0x80000000u : 0u);
    overlay.DrawLabels(overlayPixels_.data(), area.w, area.w, area.h);
    SDL_UpdateTexture(overlay_, nullptr, overlayPixels_.data(), area.w * 4);
    SDL_RenderCopy(renderer_, overlay_, nullptr, &area);
  }
  SDL_RenderPresent(renderer_);
}

}  // namespace beluna
