// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Runs the benchmarks registered through benchmark/benchmark.h and prints
// one JSON line for each: {"name": ..., "ns": mean nanoseconds an iteration}.
// Built to WebAssembly beside the page, it runs in the browser's engine.
#include <emscripten/emscripten.h>

#include <cstdio>
#include <vector>

#include "benchmark/benchmark.h"

namespace benchmark {
namespace {

struct Entry {
  const char* name;
  Function function;
};

std::vector<Entry>& Entries() {
  static std::vector<Entry> entries;
  return entries;
}

constexpr double kBatchMs = 500;

}  // namespace

Benchmark* Register(const char* name, Function function) {
  static Benchmark benchmark;
  Entries().push_back({name, function});
  return &benchmark;
}

}  // namespace benchmark

// The ratios the benchmarks declare (bench/ratio.hpp) are the native main's
// to print; the page's benchmark reads the means.
namespace beluna::bench {
int DeclareRatio(const char*, const char*) { return 0; }
}  // namespace beluna::bench

int main() {
  for (const auto& [name, function] : benchmark::Entries()) {
    // Grows the batch until it takes a tenth of the time, then runs it for
    // the whole time.
    std::int64_t iterations = 1;
    double elapsed = 0;
    for (;;) {
      benchmark::State state(iterations);
      const double start = emscripten_get_now();
      function(state);
      elapsed = emscripten_get_now() - start;
      if (state.error() != nullptr) {
        std::printf("{\"name\": \"%s\", \"error\": \"%s\"}\n", name, state.error());
        break;
      }
      if (elapsed >= benchmark::kBatchMs) {
        std::printf("{\"name\": \"%s\", \"ns\": %.1f}\n", name,
                    elapsed * 1e6 / static_cast<double>(iterations));
        break;
      }
      iterations = elapsed * 10 < benchmark::kBatchMs ? iterations * 10 : iterations * 2;
    }
  }
  return 0;
}
