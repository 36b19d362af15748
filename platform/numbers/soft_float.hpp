// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// IEEE-754 binary32 and binary64 arithmetic with integers only.
//
// The values are bit patterns (uint32_t for binary32, uint64_t for
// binary64). Every result is rounded to nearest, ties to even, with signed
// zeros, subnormals and gradual underflow; there is no flush to zero and no
// exception flag. Infinities and NaNs give the results an x86-64 SSE unit
// gives: a NaN operand comes back quieted (the first one when both are NaN),
// an invalid operation (inf - inf, 0 x inf, 0 / 0, inf / inf) gives the
// default NaN with the sign bit set.
//
// beluna-emu computes every Single and Double with these functions; both
// builds compile them, so the hardware build can check them against the
// floating-point unit.
#pragma once

#include <cstdint>

namespace beluna::soft {

std::uint32_t Add32(std::uint32_t a, std::uint32_t b);
std::uint32_t Sub32(std::uint32_t a, std::uint32_t b);
std::uint32_t Mul32(std::uint32_t a, std::uint32_t b);
std::uint32_t Div32(std::uint32_t a, std::uint32_t b);
std::uint64_t Add64(std::uint64_t a, std::uint64_t b);
std::uint64_t Sub64(std::uint64_t a, std::uint64_t b);
std::uint64_t Mul64(std::uint64_t a, std::uint64_t b);
std::uint64_t Div64(std::uint64_t a, std::uint64_t b);

// Sign flip; also of zeros and NaNs.
constexpr std::uint32_t Neg32(std::uint32_t a) { return a ^ 0x80000000u; }
constexpr std::uint64_t Neg64(std::uint64_t a) { return a ^ 0x8000000000000000u; }

// Ordered comparisons: false whenever an operand is a NaN; -0 equals +0.
bool Equal32(std::uint32_t a, std::uint32_t b);
bool Less32(std::uint32_t a, std::uint32_t b);
bool LessEqual32(std::uint32_t a, std::uint32_t b);
bool Equal64(std::uint64_t a, std::uint64_t b);
bool Less64(std::uint64_t a, std::uint64_t b);
bool LessEqual64(std::uint64_t a, std::uint64_t b);

// An integer rounded to the nearest value of the format.
std::uint32_t FromInt32(std::int64_t value);
std::uint64_t FromInt64(std::int64_t value);

// Widening is exact; narrowing rounds (and overflows to infinity).
std::uint64_t Widen(std::uint32_t a);
std::uint32_t Narrow(std::uint64_t a);

// To an integer: the nearest (an exact half to the even neighbour) or the
// largest not above. A NaN gives 0; values beyond the int64 range give
// INT64_MIN or INT64_MAX.
std::int64_t RoundToInt32(std::uint32_t a);
std::int64_t RoundToInt64(std::uint64_t a);
std::int64_t Floor32(std::uint32_t a);
std::int64_t Floor64(std::uint64_t a);

// The exact rational num / den rounded once to the format. den = 0 gives an
// infinity of num's sign (the default NaN for 0 / 0).
std::uint32_t Quotient32(std::int64_t num, std::int64_t den);
std::uint64_t Quotient64(std::int64_t num, std::int64_t den);

// sig x 2^exp2, negated when `negative`, rounded once to the format. Bit 0 of
// sig may be a sticky bit standing for lower bits that were dropped, as long
// as sig holds more than 56 significant bits when it does. sig = 0 gives a
// zero of that sign.
std::uint32_t FromScaled32(bool negative, int exp2, std::uint64_t sig);
std::uint64_t FromScaled64(bool negative, int exp2, std::uint64_t sig);

}  // namespace beluna::soft
