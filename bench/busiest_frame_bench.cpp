// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The busiest real frame of play composed, beside a memcpy of the 64000
// bytes that reach the screen: the replay suite's won session played
// headless, with the game's own data, to the frame with the most actors on
// the field; composed into the ComposeBuffer and the PanelBuffer and both
// put on the screen, as played and with the frame-rate overlay on.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/busiest_frame.hpp"
#include "bench/memcpy_reference.hpp"
#include "bench/ratio.hpp"
#include "game/globals.hpp"
#include "game/play_loop.hpp"
#include "platform/services/machine.hpp"

namespace beluna {
namespace {

void BM_BusiestPlayFrame(benchmark::State& state, bool fps) {
  if (!ReachTheBusiestFrame()) {
    state.SkipWithError("the won session did not play: is the data directory built?");
    return;
  }
  const std::int16_t showFps = ShowFps;
  ShowFps = fps ? 1 : 0;
  for (auto _ : state) {
    ComposePlayFrame();
    benchmark::ClobberMemory();
  }
  ShowFps = showFps;
  state.SetLabel(std::to_string(ActorsOnTheField()) + " actors");
  state.SetBytesProcessed(state.iterations() * kScreenPixels);
}
BENCHMARK_CAPTURE(BM_BusiestPlayFrame, as_played, false);
BENCHMARK_CAPTURE(BM_BusiestPlayFrame, fps_overlay, true);

void BM_MemcpyScreen(benchmark::State& state) { bench::MemcpyBytes(state, kScreenPixels); }
BENCHMARK(BM_MemcpyScreen);

BELUNA_RATIO("BM_BusiestPlayFrame/as_played", "BM_MemcpyScreen");
BELUNA_RATIO("BM_BusiestPlayFrame/fps_overlay", "BM_MemcpyScreen");

}  // namespace
}  // namespace beluna
