// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Fuzzes the text field rules: the first bytes choose the reads, the rest is
// the file, read through string fields, numeric fields, lines and the end
// test until the data or the reads run out.
#include <array>
#include <string>

#include "fuzz_support.hpp"
#include "platform/files/files.hpp"
#include "platform/services/errors.hpp"

using namespace beluna;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr std::size_t kScript = 8;
  if (size < kScript) return 0;
  const std::string name = fuzz::WriteInput("t.txt", data + kScript, size - kScript);
  try {
    OpenFile(name, 1, FileMode::TextInput);
    std::array<char, 40> field{};
    for (int step = 0; step < 4096 && AtEnd(1) == 0; ++step) {
      const int bits = (data[(step / 4) % kScript] >> (2 * (step % 4))) & 3;
      switch (bits) {
        case 0: ReadField(1); break;
        case 1: ReadNumberField(1); break;
        case 2: ReadLine(1); break;
        default: ReadLine(1, field); break;
      }
    }
  } catch (const RuntimeError&) {
  }
  CloseAllFiles();
  return 0;
}
