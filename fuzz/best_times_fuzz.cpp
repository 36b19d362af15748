// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Fuzzes the best-times reader and checks what it promises: each
// difficulty holds at most its ten won games of that difficulty, fastest
// first; every line is a row or kept as it stood; and a table written and
// read back is the same table, its kept lines still kept.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "hosts/common/results/best_times.hpp"

using namespace beluna;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const BestTable table = ReadBestTable(text);
  if (table.kept.size() != table.problems.size()) __builtin_trap();
  for (const bool easy : {true, false}) {
    const auto& rows = table.Of(easy);
    if (rows.size() > kBestPerDifficulty) __builtin_trap();
    for (std::size_t i = 0; i < rows.size(); ++i) {
      if (rows[i].end.result != GameResult::Won || rows[i].end.easy != easy) __builtin_trap();
      if (i > 0 && rows[i].end.ticks < rows[i - 1].end.ticks) __builtin_trap();
      if (!ReadGameRow(GameRowText(rows[i]))) __builtin_trap();
    }
  }
  const std::string written = BestTableText(table);
  const BestTable again = ReadBestTable(written);
  if (BestTableText(again) != written) __builtin_trap();
  return 0;
}
