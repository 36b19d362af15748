// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The renderer's textures and the two passes of the scaling.
#include "hosts/sdl/video/renderer_presenter.hpp"

#include <algorithm>

namespace beluna {

RendererPresenter::~RendererPresenter() {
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

void RendererPresenter::Show(const ScreenPixels& pixels, ScreenRowSet /*rows*/,
                             const SDL_Rect& area) {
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
  SDL_RenderPresent(renderer_);
}

}  // namespace beluna
