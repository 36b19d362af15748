// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The integer-only arithmetic beside the floating-point unit, operation by
// operation, on a ring of varied operands; and the two text conversions,
// number to text beside the standard library's conversion (std::to_chars) of
// the same value to 16 significant digits. The game makes only a few such
// operations a frame; this shows the cost.
#include <benchmark/benchmark.h>

#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <random>
#include <string>

#include "bench/ratio.hpp"
#include "platform/numbers/number_parse.hpp"
#include "platform/numbers/number_text.hpp"
#include "platform/numbers/real.hpp"
#include "platform/numbers/soft_float.hpp"

namespace beluna {
namespace {

constexpr std::size_t kRing = 1024;

// Finite operands of moderate size, as the game's values are.
template <typename T>
const std::array<T, kRing>& Operands() {
  static const std::array<T, kRing> values = [] {
    std::array<T, kRing> v{};
    std::mt19937_64 rng(42);
    for (T& x : v)
      x = static_cast<T>(static_cast<std::int64_t>(rng() % 2000001) - 1000000) / T(977);
    return v;
  }();
  return values;
}

template <typename T, typename Op>
void RunHardware(benchmark::State& state, Op op) {
  const auto& v = Operands<T>();
  std::size_t i = 0;
  for (auto _ : state) {
    T r = op(v[i], v[(i + 1) % kRing]);
    benchmark::DoNotOptimize(r);
    i = (i + 1) % kRing;
  }
}

template <typename T, typename Op>
void RunSoft(benchmark::State& state, Op op) {
  using Bits = std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>;
  const auto& v = Operands<T>();
  std::array<Bits, kRing> bits{};
  for (std::size_t k = 0; k < kRing; ++k) bits[k] = std::bit_cast<Bits>(v[k]);
  std::size_t i = 0;
  for (auto _ : state) {
    Bits r = op(bits[i], bits[(i + 1) % kRing]);
    benchmark::DoNotOptimize(r);
    i = (i + 1) % kRing;
  }
}

void HardwareAdd32(benchmark::State& s) {
  RunHardware<float>(s, [](float a, float b) { return a + b; });
}
void SoftAdd32(benchmark::State& s) { RunSoft<float>(s, soft::Add32); }
void HardwareMul32(benchmark::State& s) {
  RunHardware<float>(s, [](float a, float b) { return a * b; });
}
void SoftMul32(benchmark::State& s) { RunSoft<float>(s, soft::Mul32); }
void HardwareDiv32(benchmark::State& s) {
  RunHardware<float>(s, [](float a, float b) { return a / b; });
}
void SoftDiv32(benchmark::State& s) { RunSoft<float>(s, soft::Div32); }
void HardwareAdd64(benchmark::State& s) {
  RunHardware<double>(s, [](double a, double b) { return a + b; });
}
void SoftAdd64(benchmark::State& s) { RunSoft<double>(s, soft::Add64); }
void HardwareMul64(benchmark::State& s) {
  RunHardware<double>(s, [](double a, double b) { return a * b; });
}
void SoftMul64(benchmark::State& s) { RunSoft<double>(s, soft::Mul64); }
void HardwareDiv64(benchmark::State& s) {
  RunHardware<double>(s, [](double a, double b) { return a / b; });
}
void SoftDiv64(benchmark::State& s) { RunSoft<double>(s, soft::Div64); }
void HardwareLess64(benchmark::State& s) {
  RunHardware<double>(s, [](double a, double b) { return static_cast<double>(a < b); });
}
void SoftLess64(benchmark::State& s) {
  RunSoft<double>(
      s, [](std::uint64_t a, std::uint64_t b) -> std::uint64_t { return soft::Less64(a, b); });
}
void HardwareNarrow(benchmark::State& s) {
  RunHardware<double>(s,
                      [](double a, double) { return static_cast<double>(static_cast<float>(a)); });
}
void SoftNarrow(benchmark::State& s) {
  RunSoft<double>(s,
                  [](std::uint64_t a, std::uint64_t) -> std::uint64_t { return soft::Narrow(a); });
}

BENCHMARK(HardwareAdd32);
BENCHMARK(SoftAdd32);
BENCHMARK(HardwareMul32);
BENCHMARK(SoftMul32);
BENCHMARK(HardwareDiv32);
BENCHMARK(SoftDiv32);
BENCHMARK(HardwareAdd64);
BENCHMARK(SoftAdd64);
BENCHMARK(HardwareMul64);
BENCHMARK(SoftMul64);
BENCHMARK(HardwareDiv64);
BENCHMARK(SoftDiv64);
BENCHMARK(HardwareLess64);
BENCHMARK(SoftLess64);
BENCHMARK(HardwareNarrow);
BENCHMARK(SoftNarrow);

BELUNA_RATIO("SoftAdd32", "HardwareAdd32");
BELUNA_RATIO("SoftMul32", "HardwareMul32");
BELUNA_RATIO("SoftDiv32", "HardwareDiv32");
BELUNA_RATIO("SoftAdd64", "HardwareAdd64");
BELUNA_RATIO("SoftMul64", "HardwareMul64");
BELUNA_RATIO("SoftDiv64", "HardwareDiv64");
BELUNA_RATIO("SoftLess64", "HardwareLess64");
BELUNA_RATIO("SoftNarrow", "HardwareNarrow");
BELUNA_RATIO("DoubleText", "LibraryDoubleText");

// The clock value and a random value: one exact integer quotient each.
void ClockQuotient(benchmark::State& state) {
  std::int64_t h = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Single::Quotient(h, 100));
    h = (h + 5) % 8640000;
  }
}
BENCHMARK(ClockQuotient);

void RoundToInt(benchmark::State& state) {
  const auto& v = Operands<double>();
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(soft::RoundToInt64(std::bit_cast<std::uint64_t>(v[i])));
    i = (i + 1) % kRing;
  }
}
BENCHMARK(RoundToInt);

void DoubleText(benchmark::State& state) {
  const auto& v = Operands<double>();
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(NumberText(Double::FromBits(std::bit_cast<std::uint64_t>(v[i]))));
    i = (i + 1) % kRing;
  }
}
BENCHMARK(DoubleText);

void LibraryDoubleText(benchmark::State& state) {
  const auto& v = Operands<double>();
  std::size_t i = 0;
  for (auto _ : state) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, v[i], std::chars_format::general, 16);
    benchmark::DoNotOptimize(std::string(text, end.ptr));
    i = (i + 1) % kRing;
  }
}
BENCHMARK(LibraryDoubleText);

void NumericField(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(NumericFieldValue(" 1234.5678E-1"));
}
BENCHMARK(NumericField);

}  // namespace
}  // namespace beluna
