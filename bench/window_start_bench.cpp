// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The window's start-up, from SDL_Init to the first frame shown at the
// default size (960 x 720), beside the floor: SDL_Init, a bare window and
// its surface pushed once. Needs a display (the figures script runs it on
// Xvfb, which offers no direct rendering: the window draws into its
// surface there).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <string>

#include "bench/ratio.hpp"
#include "hosts/sdl/video/video.hpp"

namespace beluna {
namespace {

constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER;

void BM_WindowFirstFrame(benchmark::State& state) {
  Screen screen;
  screen.pixels.fill(7);
  for (auto _ : state) {
    if (SDL_Init(kSubsystems) != 0) {
      state.SkipWithError(SDL_GetError());
      break;
    }
    {
      Video video;
      std::string error;
      if (!video.Open(VideoOptions{}, error)) {
        state.SkipWithError(error.c_str());
        SDL_Quit();
        break;
      }
      video.Present(screen);
    }
    SDL_Quit();
  }
}
BENCHMARK(BM_WindowFirstFrame)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_BareWindowFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    if (SDL_Init(kSubsystems) != 0) {
      state.SkipWithError(SDL_GetError());
      break;
    }
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Window* window = SDL_CreateWindow("BELUNA", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          960, 720, SDL_WINDOW_RESIZABLE);
    SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
    if (surface) {
      SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
      SDL_UpdateWindowSurface(window);
    }
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
    if (!surface) {
      state.SkipWithError("no window surface");
      break;
    }
  }
}
BENCHMARK(BM_BareWindowFirstFrame)->UseRealTime()->Unit(benchmark::kMillisecond);

BELUNA_RATIO("BM_WindowFirstFrame", "BM_BareWindowFirstFrame");

}  // namespace
}  // namespace beluna
