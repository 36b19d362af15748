// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Composing a frame of play, a synthetic worst case: every actor at once,
// at the largest sizes the layout allows, with pictures full of holes, into
// the ComposeBuffer and the PanelBuffer and both put on the screen; beside
// a memcpy of the 64000 bytes that reach the screen. (The busiest real frame
// is busiest_frame_bench.cpp; this file also builds to WebAssembly for the
// page's benchmark.)
#include <benchmark/benchmark.h>

#include "bench/memcpy_reference.hpp"
#include "bench/ratio.hpp"
#include "game/globals.hpp"
#include "game/play_loop.hpp"
#include "gfx/image_block.hpp"
#include "gfx/sprite_bank.hpp"
#include "hosts/headless/headless_machine.hpp"
#include "platform/services/services.hpp"

namespace beluna {
namespace {

// Stores a w x h picture with a transparent border at the bank's next free
// element and returns that element.
int StorePicture(Bank bank, int width, int height, std::uint8_t colour) {
  const int element = bank[0] * 256 + bank[1];
  Block block = bank.subspan(static_cast<std::size_t>(element));
  CreateBlock(block, width, height, colour);
  std::uint8_t* p = Pixels(block);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (x == 0 || y == 0 || x == width - 1 || y == height - 1 || (x + y) % 9 == 0) {
        p[y * width + x] = kTransparent;
      }
    }
  }
  const int next = element + width * height / 2 + 3;
  bank[0] = static_cast<std::uint16_t>(next / 256);
  bank[1] = static_cast<std::uint16_t>(next % 256);
  return element;
}

void Image(ImageRecord& image, int width, int height, std::uint8_t colour) {
  image = {static_cast<std::int16_t>(width), static_cast<std::int16_t>(height),
           StorePicture(SpriteBank, width, height, colour)};
}

void Strip(SpriteRecord& strip, Bank bank, int width, int height, int frames, std::uint8_t colour) {
  strip = SpriteRecord{};
  strip.frameWidth = static_cast<std::int16_t>(width);
  strip.height = static_cast<std::int16_t>(height);
  strip.frameCount = static_cast<std::int16_t>(frames);
  strip.rate = 9;
  strip.elementsPerFrame = static_cast<std::int16_t>(width * height / 2 + 3);
  for (int f = 0; f < frames; ++f) {
    const int element = StorePicture(bank, width, height, static_cast<std::uint8_t>(colour + f));
    if (f == 0) strip.firstElement = element;
  }
}

// A game in full swing: pictures of the largest sizes the layout allows.
void SetUpBusyGame() {
  DimensionGlobals();
  ResetBank(SpriteBank);
  ResetBank(MonsterBank);
  CreateBlock(Backdrop, kFieldWidth, kFieldHeight, 30);
  for (std::size_t i = 0; i < FontTable.size(); ++i)
    FontTable[i] = static_cast<std::uint16_t>(i * 40503u);
  Image(HeroWaitImage, 30, 40, 41);
  Strip(HeroWalkStrip, SpriteBank, 32, 40, 11, 42);
  Strip(FireballStrip, SpriteBank, 20, 12, 5, 60);
  Strip(TeleportStrip, SpriteBank, 30, 40, 9, 70);
  Image(BonusImage, 13, 11, 80);
  Image(BonusGreyImage, 13, 11, 81);
  Image(HeartImage, 19, 17, 82);
  Image(HeartGreyImage, 19, 17, 83);
  Image(ManaImage, 12, 17, 84);
  Image(ManaGreyImage, 12, 17, 85);
  for (int kind = 1; kind <= 5; ++kind) {
    Strip(MonsterStrip[kind], MonsterBank, 46, 44, 2, static_cast<std::uint8_t>(100 + 10 * kind));
  }
  ShowFps = 1;
  HeroX = 150;
  HeroY = LaneY[2];
  HeroDX = 2;
  HeroFacing = -1;
  Lives = 2;
  Mana = 5;
  BonusesTaken = 7;
  FireballOn = TeleportOn = 1;
  FireballX = 100;
  FireballY = LaneY[2];
  MonsterCount = BonusCount = 15;
  for (int i = 0; i < 15; ++i) {
    const std::int16_t lane = LaneY[i % 3 + 1];
    MonsterTable[i] = {static_cast<std::int16_t>(5 + i * 18), lane,
                       static_cast<std::int16_t>(i % 2 == 0 ? 2 : -2), 0,
                       static_cast<std::int16_t>(i % 5 + 1)};
    BonusTable[i] = {static_cast<std::int16_t>(10 + i * 18), lane, 0, 0, 0};
  }
}

void BM_ComposePlayFrame(benchmark::State& state) {
  static HeadlessMachine machine{HeadlessOptions{}};
  InstallMachine(&machine);
  SetUpBusyGame();
  for (auto _ : state) {
    ComposePlayFrame();
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * kScreenPixels);
}
BENCHMARK(BM_ComposePlayFrame);

void BM_MemcpyScreen(benchmark::State& state) { bench::MemcpyBytes(state, kScreenPixels); }
BENCHMARK(BM_MemcpyScreen);

BELUNA_RATIO("BM_ComposePlayFrame", "BM_MemcpyScreen");

}  // namespace
}  // namespace beluna
