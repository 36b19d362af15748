// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Fuzzes both picture loaders: straight into an image block, and into a
// sprite bank as an image and as a strip (merge, remap and storing).
#include <array>
#include <vector>

#include "fuzz_support.hpp"
#include "gfx/pcx.hpp"
#include "gfx/sprite_bank.hpp"
#include "platform/files/files.hpp"
#include "platform/services/errors.hpp"

using namespace beluna;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static std::vector<std::uint16_t> block(32009);
  static std::vector<std::uint16_t> bank(16001);
  const std::string name = fuzz::WriteInput("p.pcx", data, size);
  const int frames = size > 0 ? 1 + data[size - 1] % 8 : 1;
  try {
    StartPalette(20);
    std::array<ColourRecord, 256> colours{};
    std::int16_t count = 0;
    LoadPcxDirect(block, name, colours, count);
  } catch (const RuntimeError&) {
  }
  try {
    ResetBank(bank);
    ImageRecord image;
    SpriteRecord sprite;
    LoadImage(bank, image, name, 0, 0);
    LoadStrip(bank, sprite, name, frames, 9, 0, 0);
    std::vector<std::uint16_t> target(ElementsFor(64, 48));
    CreateBlock(target, 64, 48, 0);
    DrawImageTransparent(target, bank, image.firstElement, -3, 5);
    DrawSpriteMirroredTransparent(target, bank, sprite, 40, -2);
  } catch (const RuntimeError&) {
  }
  CloseAllFiles();
  return 0;
}
