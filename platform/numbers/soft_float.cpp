// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Integer-only IEEE-754 arithmetic: one template per operation, instantiated
// for binary32 and binary64. Every operation forms its result exactly (or
// exactly up to a sticky bit) and rounds it once in RoundPack.
#include "platform/numbers/soft_float.hpp"

#include <bit>
#include <cstdint>
#include <limits>
#include <utility>

namespace beluna::soft {
namespace {

using U128 = unsigned __int128;

template <typename B, int kFracBits, int kExpBits>
struct Format {
  using Bits = B;
  static constexpr int kFrac = kFracBits;
  static constexpr int kBias = (1 << (kExpBits - 1)) - 1;
  static constexpr int kExpMax = (1 << kExpBits) - 1;
  static constexpr Bits kSign = Bits(1) << (kFracBits + kExpBits);
  static constexpr Bits kFracMask = (Bits(1) << kFracBits) - 1;
  static constexpr Bits kInf = Bits(kExpMax) << kFracBits;
  static constexpr Bits kQuiet = Bits(1) << (kFracBits - 1);
  static constexpr Bits kDefaultNan = kSign | kInf | kQuiet;
};
using F32 = Format<std::uint32_t, 23, 8>;
using F64 = Format<std::uint64_t, 52, 11>;

template <class F>
constexpr bool IsNan(typename F::Bits a) {
  return (a & ~F::kSign) > F::kInf;
}
template <class F>
constexpr bool IsInf(typename F::Bits a) {
  return (a & ~F::kSign) == F::kInf;
}
template <class F>
constexpr bool IsZero(typename F::Bits a) {
  return (a & ~F::kSign) == 0;
}

// The first NaN operand, quieted.
template <class F>
typename F::Bits PropagateNan(typename F::Bits a, typename F::Bits b) {
  return (IsNan<F>(a) ? a : b) | F::kQuiet;
}

// A finite non-zero value as sig x 2^exp.
struct Unpacked {
  bool negative;
  int exp;
  std::uint64_t sig;
};

template <class F>
Unpacked Unpack(typename F::Bits a) {
  const int field = static_cast<int>((a >> F::kFrac) & F::kExpMax);
  const std::uint64_t frac = a & F::kFracMask;
  const bool negative = (a & F::kSign) != 0;
  if (field == 0) return {negative, 1 - F::kBias - F::kFrac, frac};
  return {negative, field - F::kBias - F::kFrac, frac | (std::uint64_t{1} << F::kFrac)};
}

// x >> n with every bit shifted out folded into bit 0.
std::uint64_t ShiftRightSticky(std::uint64_t x, int n) {
  if (n <= 0) return x;
  if (n >= 64) return x != 0;
  return (x >> n) | ((x << (64 - n)) != 0);
}

// numerator / d and its remainder, for numerators whose high 64 bits are
// below d, so that the quotient fits 64 bits: one divide instruction on
// x86-64 (an integer instruction, as the integer-only build requires), a
// general 128-bit division elsewhere.
std::uint64_t DivideWide(U128 numerator, std::uint64_t d, std::uint64_t& remainder) {
#if defined(__x86_64__)
  std::uint64_t quotient;
  __asm__("divq %[d]"
          : "=a"(quotient), "=d"(remainder)
          : [d] "rm"(d), "a"(static_cast<std::uint64_t>(numerator)),
            "d"(static_cast<std::uint64_t>(numerator >> 64))
          : "cc");
  return quotient;
#else
  remainder = static_cast<std::uint64_t>(numerator % d);
  return static_cast<std::uint64_t>(numerator / d);
#endif
}

// Rounds (-1)^negative x sig x 2^exp to the nearest value of the format,
// ties to even; handles subnormal results and overflow to infinity.
template <class F>
typename F::Bits RoundPack(bool negative, int exp, std::uint64_t sig) {
  using Bits = typename F::Bits;
  const Bits sign = negative ? F::kSign : 0;
  if (sig == 0) return sign;
  const int lead = std::countl_zero(sig);
  sig <<= lead;
  exp -= lead;
  // The leading bit now sits at bit 63 and weighs 2^(exp + 63).
  int biased = exp + 63 + F::kBias;
  if (biased >= F::kExpMax) return sign | F::kInf;
  int drop = 63 - F::kFrac;
  if (biased < 1) {
    drop += 1 - biased;
    biased = 0;
  }
  std::uint64_t kept = 0;
  if (drop < 64) {
    kept = sig >> drop;
    const std::uint64_t rest = sig & ((std::uint64_t{1} << drop) - 1);
    const std::uint64_t half = std::uint64_t{1} << (drop - 1);
    if (rest > half || (rest == half && (kept & 1) != 0)) ++kept;
  } else if (drop == 64 && sig > (std::uint64_t{1} << 63)) {
    kept = 1;  // above half the smallest subnormal; exactly half goes to even 0
  }
  // A carry out of the significand steps the exponent field up by itself:
  // to the smallest normal, or to the infinity pattern.
  if (biased == 0) return sign | static_cast<Bits>(kept);
  return sign | ((static_cast<Bits>(biased - 1) << F::kFrac) + static_cast<Bits>(kept));
}

template <class F>
typename F::Bits Add(typename F::Bits a, typename F::Bits b) {
  if (IsNan<F>(a) || IsNan<F>(b)) return PropagateNan<F>(a, b);
  if (IsInf<F>(a)) return IsInf<F>(b) && ((a ^ b) & F::kSign) != 0 ? F::kDefaultNan : a;
  if (IsInf<F>(b)) return b;
  if (IsZero<F>(a) && IsZero<F>(b)) return a & b;  // -0 only for -0 + -0
  if (IsZero<F>(a)) return b;
  if (IsZero<F>(b)) return a;
  Unpacked x = Unpack<F>(a);
  Unpacked y = Unpack<F>(b);
  // Room below the significands for guard bits, and above for a carry.
  constexpr int kRoom = 61 - F::kFrac;
  x.sig <<= kRoom;
  y.sig <<= kRoom;
  if (x.exp < y.exp) std::swap(x, y);
  const std::uint64_t ys = ShiftRightSticky(y.sig, x.exp - y.exp);
  std::uint64_t sig;
  bool negative = x.negative;
  if (x.negative == y.negative) {
    sig = x.sig + ys;
  } else if (x.sig >= ys) {
    sig = x.sig - ys;
  } else {
    sig = ys - x.sig;
    negative = y.negative;
  }
  if (sig == 0) return 0;  // an exact cancellation is +0
  return RoundPack<F>(negative, x.exp - kRoom, sig);
}

template <class F>
typename F::Bits Mul(typename F::Bits a, typename F::Bits b) {
  if (IsNan<F>(a) || IsNan<F>(b)) return PropagateNan<F>(a, b);
  const typename F::Bits sign = (a ^ b) & F::kSign;
  if (IsInf<F>(a) || IsInf<F>(b)) {
    return IsZero<F>(a) || IsZero<F>(b) ? F::kDefaultNan : sign | F::kInf;
  }
  if (IsZero<F>(a) || IsZero<F>(b)) return sign;
  const Unpacked x = Unpack<F>(a);
  const Unpacked y = Unpack<F>(b);
  const U128 product = static_cast<U128>(x.sig) * y.sig;
  const auto high = static_cast<std::uint64_t>(product >> 64);
  const int excess = high == 0 ? 0 : 64 - std::countl_zero(high);
  std::uint64_t sig = static_cast<std::uint64_t>(product >> excess);
  if (excess > 0 && (product & ((U128{1} << excess) - 1)) != 0) sig |= 1;
  return RoundPack<F>(sign != 0, x.exp + y.exp + excess, sig);
}

template <class F>
typename F::Bits Div(typename F::Bits a, typename F::Bits b) {
  if (IsNan<F>(a) || IsNan<F>(b)) return PropagateNan<F>(a, b);
  const typename F::Bits sign = (a ^ b) & F::kSign;
  if (IsInf<F>(a)) return IsInf<F>(b) ? F::kDefaultNan : sign | F::kInf;
  if (IsInf<F>(b)) return sign;
  if (IsZero<F>(b)) return IsZero<F>(a) ? F::kDefaultNan : sign | F::kInf;
  if (IsZero<F>(a)) return sign;
  Unpacked x = Unpack<F>(a);
  Unpacked y = Unpack<F>(b);
  const int lx = std::countl_zero(x.sig);
  const int ly = std::countl_zero(y.sig);
  x.sig <<= lx;
  y.sig <<= ly;
  // Both significands in [2^63, 2^64): the quotient lies in (2^62, 2^64).
  std::uint64_t remainder = 0;
  const std::uint64_t quotient = DivideWide(static_cast<U128>(x.sig) << 63, y.sig, remainder);
  const std::uint64_t sig = quotient | (remainder != 0 ? 1 : 0);
  return RoundPack<F>(sign != 0, (x.exp - lx) - (y.exp - ly) - 63, sig);
}

template <class F>
bool Equal(typename F::Bits a, typename F::Bits b) {
  if (IsNan<F>(a) || IsNan<F>(b)) return false;
  return a == b || (IsZero<F>(a) && IsZero<F>(b));
}

template <class F>
bool Less(typename F::Bits a, typename F::Bits b) {
  if (IsNan<F>(a) || IsNan<F>(b) || (IsZero<F>(a) && IsZero<F>(b))) return false;
  const bool na = (a & F::kSign) != 0;
  const bool nb = (b & F::kSign) != 0;
  if (na != nb) return na;
  // Same sign: the patterns order like the magnitudes.
  return na ? a > b : a < b;
}

template <class F>
typename F::Bits FromInt(std::int64_t value) {
  const bool negative = value < 0;
  const std::uint64_t magnitude = negative ? std::uint64_t{0} - static_cast<std::uint64_t>(value)
                                           : static_cast<std::uint64_t>(value);
  return RoundPack<F>(negative, 0, magnitude);
}

template <class From, class To>
typename To::Bits Convert(typename From::Bits a) {
  using Bits = typename To::Bits;
  const bool negative = (a & From::kSign) != 0;
  const Bits sign = negative ? To::kSign : 0;
  if (IsNan<From>(a)) {
    // The payload keeps its leading bits, as the hardware conversions do.
    const std::uint64_t payload = a & From::kFracMask;
    Bits moved;
    if constexpr (To::kFrac >= From::kFrac) {
      moved = static_cast<Bits>(payload << (To::kFrac - From::kFrac));
    } else {
      moved = static_cast<Bits>(payload >> (From::kFrac - To::kFrac));
    }
    return sign | To::kInf | To::kQuiet | moved;
  }
  if (IsInf<From>(a)) return sign | To::kInf;
  if (IsZero<From>(a)) return sign;
  const Unpacked x = Unpack<From>(a);
  return RoundPack<To>(negative, x.exp, x.sig);
}

// To an integer: nearest with ties to even, or the floor.
template <class F>
std::int64_t ToInt(typename F::Bits a, bool floor) {
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  if (IsNan<F>(a)) return 0;
  const bool negative = (a & F::kSign) != 0;
  if (IsInf<F>(a)) return negative ? kMin : kMax;
  if (IsZero<F>(a)) return 0;
  const Unpacked x = Unpack<F>(a);
  if (x.exp >= 0) {
    // An integer already; at most 53 significant bits.
    // From 2^63 on only -2^63 fits, and saturating gives it too.
    if (x.exp + std::bit_width(x.sig) > 63) return negative ? kMin : kMax;
    const auto magnitude = static_cast<std::int64_t>(x.sig << x.exp);
    return negative ? -magnitude : magnitude;
  }
  const int drop = -x.exp;
  std::uint64_t whole = 0;
  std::uint64_t rest = x.sig;
  bool roundUp;
  if (drop < 64) {
    whole = x.sig >> drop;
    rest = x.sig & ((std::uint64_t{1} << drop) - 1);
    const std::uint64_t half = std::uint64_t{1} << (drop - 1);
    roundUp = floor ? (negative && rest != 0) : (rest > half || (rest == half && (whole & 1) != 0));
  } else {
    // Below 2^-11: nearest is 0, the floor of a negative value is -1.
    roundUp = floor && negative;
  }
  const auto magnitude = static_cast<std::int64_t>(whole + (roundUp ? 1 : 0));
  return negative ? -magnitude : magnitude;
}

template <class F>
typename F::Bits Quotient(std::int64_t num, std::int64_t den) {
  const bool negative = (num < 0) != (den < 0);
  if (den == 0) return num == 0 ? F::kDefaultNan : (num < 0 ? F::kSign : 0) | F::kInf;
  const std::uint64_t n = num < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(num)
                                  : static_cast<std::uint64_t>(num);
  const std::uint64_t d = den < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(den)
                                  : static_cast<std::uint64_t>(den);
  if (n == 0) return negative ? F::kSign : 0;
  // Scale so the integer quotient lies in (2^62, 2^64); the remainder
  // becomes the sticky bit.
  const int shift = 63 - (std::bit_width(n) - std::bit_width(d));
  std::uint64_t remainder = 0;
  const std::uint64_t quotient = DivideWide(static_cast<U128>(n) << shift, d, remainder);
  return RoundPack<F>(negative, -shift, quotient | (remainder != 0 ? 1 : 0));
}

}  // namespace

std::uint32_t Add32(std::uint32_t a, std::uint32_t b) { return Add<F32>(a, b); }
std::uint32_t Sub32(std::uint32_t a, std::uint32_t b) {
  return IsNan<F32>(b) ? Add<F32>(a, b) : Add<F32>(a, Neg32(b));
}
std::uint32_t Mul32(std::uint32_t a, std::uint32_t b) { return Mul<F32>(a, b); }
std::uint32_t Div32(std::uint32_t a, std::uint32_t b) { return Div<F32>(a, b); }
std::uint64_t Add64(std::uint64_t a, std::uint64_t b) { return Add<F64>(a, b); }
std::uint64_t Sub64(std::uint64_t a, std::uint64_t b) {
  return IsNan<F64>(b) ? Add<F64>(a, b) : Add<F64>(a, Neg64(b));
}
std::uint64_t Mul64(std::uint64_t a, std::uint64_t b) { return Mul<F64>(a, b); }
std::uint64_t Div64(std::uint64_t a, std::uint64_t b) { return Div<F64>(a, b); }

bool Equal32(std::uint32_t a, std::uint32_t b) { return Equal<F32>(a, b); }
bool Less32(std::uint32_t a, std::uint32_t b) { return Less<F32>(a, b); }
bool LessEqual32(std::uint32_t a, std::uint32_t b) { return Less<F32>(a, b) || Equal<F32>(a, b); }
bool Equal64(std::uint64_t a, std::uint64_t b) { return Equal<F64>(a, b); }
bool Less64(std::uint64_t a, std::uint64_t b) { return Less<F64>(a, b); }
bool LessEqual64(std::uint64_t a, std::uint64_t b) { return Less<F64>(a, b) || Equal<F64>(a, b); }

std::uint32_t FromInt32(std::int64_t value) { return FromInt<F32>(value); }
std::uint64_t FromInt64(std::int64_t value) { return FromInt<F64>(value); }

std::uint64_t Widen(std::uint32_t a) { return Convert<F32, F64>(a); }
std::uint32_t Narrow(std::uint64_t a) { return Convert<F64, F32>(a); }

std::int64_t RoundToInt32(std::uint32_t a) { return ToInt<F32>(a, false); }
std::int64_t RoundToInt64(std::uint64_t a) { return ToInt<F64>(a, false); }
std::int64_t Floor32(std::uint32_t a) { return ToInt<F32>(a, true); }
std::int64_t Floor64(std::uint64_t a) { return ToInt<F64>(a, true); }

std::uint32_t Quotient32(std::int64_t num, std::int64_t den) { return Quotient<F32>(num, den); }
std::uint64_t Quotient64(std::int64_t num, std::int64_t den) { return Quotient<F64>(num, den); }

std::uint32_t FromScaled32(bool negative, int exp2, std::uint64_t sig) {
  return RoundPack<F32>(negative, exp2, sig);
}
std::uint64_t FromScaled64(bool negative, int exp2, std::uint64_t sig) {
  return RoundPack<F64>(negative, exp2, sig);
}

}  // namespace beluna::soft
