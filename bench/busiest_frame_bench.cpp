// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The busiest real frame of play composed, beside a memcpy of the 64000
// bytes that reach the screen: the replay suite's won session played
// headless, with the game's own data, to the frame with the most actors on
// the field; composed as it is (the status strip as it was last frame),
// with the frame-rate overlay on, and with the status strip changing every
// frame (as when a mana point comes back).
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

void BM_BusiestPlayFrame(benchmark::State& state, bool fps, bool stripChanges) {
  if (!ReachTheBusiestFrame()) {
    state.SkipWithError("the won session did not play: is the data directory built?");
    return;
  }
  const std::int16_t showFps = ShowFps, mana = Mana;
  ShowFps = fps ? 1 : 0;
  for (auto _ : state) {
    if (stripChanges) Mana = static_cast<std::int16_t>(Mana ^ 1);
    ComposePlayFrame();
    benchmark::ClobberMemory();
  }
  ShowFps = showFps;
  Mana = mana;
  state.SetLabel(std::to_string(ActorsOnTheField()) + " actors");
  state.SetBytesProcessed(state.iterations() * kScreenWidth * kScreenHeight);
}
BENCHMARK_CAPTURE(BM_BusiestPlayFrame, strip_unchanged, false, false);
BENCHMARK_CAPTURE(BM_BusiestPlayFrame, fps_overlay, true, false);
BENCHMARK_CAPTURE(BM_BusiestPlayFrame, strip_redrawn, false, true);

void BM_MemcpyScreen(benchmark::State& state) {
  bench::MemcpyBytes(state, kScreenWidth * kScreenHeight);
}
BENCHMARK(BM_MemcpyScreen);

BELUNA_RATIO("BM_BusiestPlayFrame/strip_unchanged", "BM_MemcpyScreen");
BELUNA_RATIO("BM_BusiestPlayFrame/fps_overlay", "BM_MemcpyScreen");
BELUNA_RATIO("BM_BusiestPlayFrame/strip_redrawn", "BM_MemcpyScreen");

}  // namespace
}  // namespace beluna
