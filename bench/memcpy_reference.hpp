// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The reference most figures stand beside: a memcpy of as many bytes as the
// measured work writes, in the same program's run.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace beluna::bench {

inline void MemcpyBytes(benchmark::State& state, std::size_t bytes) {
  std::vector<std::uint8_t> source(bytes, 8), target(bytes);
  for (auto _ : state) {
    std::memcpy(target.data(), source.data(), bytes);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes));
}

}  // namespace beluna::bench
