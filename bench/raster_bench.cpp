// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The raster paths of every frame, each beside a plain memcpy of the same
// bytes so the ratio reads off one run.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/memcpy_reference.hpp"
#include "bench/ratio.hpp"
#include "gfx/image_block.hpp"
#include "hosts/common/presentation/screen_rgb.hpp"
#include "platform/services/machine.hpp"

namespace beluna {
namespace {

// The play field: the screen below the status strip.
constexpr int kW = kScreenWidth, kH = 180;

void BM_CopyBlock320x180(benchmark::State& state) {
  std::vector<std::uint16_t> source(ElementsFor(kW, kH)), target(ElementsFor(kW, kScreenHeight));
  CreateBlock(source, kW, kH, 8);
  for (auto _ : state) {
    CopyBlock(source, target, kW, kH);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * (4 + kW * kH));
}
BENCHMARK(BM_CopyBlock320x180);

void BM_Memcpy320x180(benchmark::State& state) { bench::MemcpyBytes(state, 4 + kW * kH); }
BENCHMARK(BM_Memcpy320x180);

// A 32 x 32 sprite with a transparent border and a ring of holes, drawn
// edge to edge over a 320 x 200 block: 70 draws cover the screen.
std::vector<std::uint16_t> MakeSprite() {
  std::vector<std::uint16_t> sprite(ElementsFor(32, 32));
  CreateBlock(sprite, 32, 32, 40);
  std::uint8_t* p = Pixels(Block(sprite));
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      const int dx = x - 16, dy = y - 16;
      if (dx * dx + dy * dy > 15 * 15 || (x + y) % 7 == 0) p[y * 32 + x] = kTransparent;
    }
  }
  return sprite;
}

void BM_TransparentSpritesScreen(benchmark::State& state) {
  const auto sprite = MakeSprite();
  std::vector<std::uint16_t> target(ElementsFor(kScreenWidth, kScreenHeight));
  CreateBlock(target, kScreenWidth, kScreenHeight, 0);
  for (auto _ : state) {
    for (int y = 0; y < kScreenHeight; y += 32) {
      for (int x = 0; x < kScreenWidth; x += 32) DrawBlock(target, sprite, x, y, true);
    }
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * kScreenPixels);
}
BENCHMARK(BM_TransparentSpritesScreen);

void BM_Memcpy320x200(benchmark::State& state) { bench::MemcpyBytes(state, kScreenPixels); }
BENCHMARK(BM_Memcpy320x200);

void BM_PresentPaletteLookup(benchmark::State& state) {
  Screen screen;
  for (std::size_t i = 0; i < screen.pixels.size(); ++i)
    screen.pixels[i] = static_cast<std::uint8_t>(i * 7);
  std::vector<std::uint32_t> rgba(screen.pixels.size());
  for (auto _ : state) {
    ScreenToPixels(screen, rgba.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(rgba.size() * 4));
}
BENCHMARK(BM_PresentPaletteLookup);

void BM_Memcpy320x200Rgba(benchmark::State& state) { bench::MemcpyBytes(state, kScreenPixels * 4); }
BENCHMARK(BM_Memcpy320x200Rgba);

BELUNA_RATIO("BM_CopyBlock320x180", "BM_Memcpy320x180");
BELUNA_RATIO("BM_TransparentSpritesScreen", "BM_Memcpy320x200");
BELUNA_RATIO("BM_PresentPaletteLookup", "BM_Memcpy320x200Rgba");

}  // namespace
}  // namespace beluna
