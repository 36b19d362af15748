// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Benchmarks read beside a reference measured in the same run. Once the
// run is over, every benchmark's time is printed as
//   time  NAME = 8.09 us
// and every pair declared with BELUNA_RATIO as
//   ratio  NAME / REFERENCE = 5.62x  (8.09 us / 1.44 us)
// from the medians when the benchmarks repeat (--benchmark_repetitions),
// else from the one measurement of each: the processor time of the thread,
// which the machine's other work disturbs least, or the real (or manual)
// time of a benchmark that asks for it. Pairs whose benchmarks did not run
// (--benchmark_filter) are left out.
#pragma once

namespace beluna::bench {

int DeclareRatio(const char* name, const char* reference);

}  // namespace beluna::bench

#define BELUNA_RATIO_JOIN2(a, b) a##b
#define BELUNA_RATIO_JOIN(a, b) BELUNA_RATIO_JOIN2(a, b)
#define BELUNA_RATIO(name, reference)                                            \
  [[maybe_unused]] static const int BELUNA_RATIO_JOIN(beluna_ratio_, __LINE__) = \
      ::beluna::bench::DeclareRatio(name, reference)
