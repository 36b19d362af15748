// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The part of Google Benchmark's interface that bench/play_frame_bench.cpp
// and bench/raster_bench.cpp use, for their build to WebAssembly, where the
// library is not: each benchmark runs for about half a second of batches
// and reports its mean time an iteration (bench_main.cpp).
#pragma once

#include <cstdint>

namespace benchmark {

enum TimeUnit { kNanosecond, kMicrosecond, kMillisecond };

// Makes the compiler assume that memory was read and written.
inline void ClobberMemory() { __asm__ volatile("" : : : "memory"); }

class State {
 public:
  explicit State(std::int64_t iterations) : iterations_(iterations) {}

  // What `for (auto _ : state)` names; a destructor of its own keeps the
  // compiler from calling `_` unused.
  struct Value {
    ~Value() {}
  };
  struct Iterator {
    std::int64_t left;
    bool operator!=(const Iterator&) const { return left != 0; }
    void operator++() { --left; }
    Value operator*() const { return {}; }
  };
  Iterator begin() const { return {iterations_}; }
  Iterator end() const { return {0}; }

  std::int64_t iterations() const { return iterations_; }
  void SetBytesProcessed(std::int64_t) {}
  void SkipWithError(const char* message) { error_ = message; }
  const char* error() const { return error_; }

 private:
  std::int64_t iterations_;
  const char* error_ = nullptr;
};

using Function = void (*)(State&);

struct Benchmark {
  Benchmark* Unit(TimeUnit) { return this; }
};

Benchmark* Register(const char* name, Function function);

}  // namespace benchmark

#define BENCHMARK_CONCAT(a, b) BENCHMARK_CONCAT2(a, b)
#define BENCHMARK_CONCAT2(a, b) a##b
#define BENCHMARK(function)                                                            \
  [[maybe_unused]] static ::benchmark::Benchmark* BENCHMARK_CONCAT(benchmark_, __LINE__) = \
      ::benchmark::Register(#function, function)
