// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The window's sharp scaling on the CPU, where the X server offers no direct
// rendering: a whole frame into 960 x 720 (the default window at 4:3),
// beside a memcpy of the 2.7 MB it writes.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/memcpy_reference.hpp"
#include "bench/ratio.hpp"
#include "hosts/common/presentation/screen_rgb.hpp"
#include "hosts/sdl/video/sharp_scaler.hpp"

namespace beluna {
namespace {

void BM_SharpScale960x720(benchmark::State& state) {
  Screen screen;
  for (std::size_t i = 0; i < screen.pixels.size(); ++i)
    screen.pixels[i] = static_cast<std::uint8_t>(i * 7);
  ScreenPixels pixels;
  ScreenToPixels(screen, pixels.data());
  SharpScaler scaler;
  scaler.Configure(960, 720);
  std::vector<std::uint32_t> out(960 * 720);
  for (auto _ : state) {
    scaler.Scale(pixels, out.data(), 960);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(out.size() * 4));
}
BENCHMARK(BM_SharpScale960x720);

void BM_Memcpy960x720Argb(benchmark::State& state) { bench::MemcpyBytes(state, 960 * 720 * 4); }
BENCHMARK(BM_Memcpy960x720Argb);

BELUNA_RATIO("BM_SharpScale960x720", "BM_Memcpy960x720Argb");

}  // namespace
}  // namespace beluna
