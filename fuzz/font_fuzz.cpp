// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Fuzzes the font loader and draws text with the loaded glyphs.
#include <string_view>
#include <vector>

#include "fuzz_support.hpp"
#include "gfx/font.hpp"
#include "platform/files/files.hpp"
#include "platform/services/errors.hpp"

using namespace beluna;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static std::vector<std::uint16_t> font(1025);
  static std::vector<std::uint16_t> target(ElementsFor(37, 11));
  const std::string name = fuzz::WriteInput("font.8x8", data, size);
  try {
    LoadFont(font, name);
    CreateBlock(target, 37, 11, 0);
    const std::string_view text(reinterpret_cast<const char*>(data), size < 8 ? size : 8);
    DrawText(target, font, size % 40 - 10, static_cast<int>(size % 13) - 4, text, 19);
  } catch (const RuntimeError&) {
  }
  CloseAllFiles();
  return 0;
}
