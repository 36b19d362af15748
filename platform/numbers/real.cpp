// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Conversions of the number types to integers: the floating-point unit in
// beluna, the integer routines in beluna-emu. Both give 0 for a NaN and
// saturate beyond the int64 range, so the two builds agree on every input.
#include "platform/numbers/real.hpp"

#ifndef BELUNA_SOFT_FLOAT
#include <cmath>
#include <limits>
#endif

namespace beluna {

#ifdef BELUNA_SOFT_FLOAT

std::int64_t Single::RoundToInt() const { return soft::RoundToInt32(Raw()); }
std::int64_t Single::Floor() const { return soft::Floor32(Raw()); }
std::int64_t Double::RoundToInt() const { return soft::RoundToInt64(Raw()); }
std::int64_t Double::Floor() const { return soft::Floor64(Raw()); }

#else

namespace {

// An integral value (already rounded) as an int64.
template <typename T>
std::int64_t Saturate(T integral) {
  constexpr T kLimit = T(9223372036854775808.0);  // 2^63, exact in both widths
  if (integral != integral) return 0;
  if (integral >= kLimit) return std::numeric_limits<std::int64_t>::max();
  if (integral < -kLimit) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(integral);
}

}  // namespace

// nearbyint rounds in the current mode, which the program never changes from
// the default nearest-even.
std::int64_t Single::RoundToInt() const { return Saturate(std::nearbyint(Raw())); }
std::int64_t Single::Floor() const { return Saturate(std::floor(Raw())); }
std::int64_t Double::RoundToInt() const { return Saturate(std::nearbyint(Raw())); }
std::int64_t Double::Floor() const { return Saturate(std::floor(Raw())); }

#endif

}  // namespace beluna
