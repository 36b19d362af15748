// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The integer-only arithmetic against the floating-point unit: every
// operation on millions of random and boundary operands must give the same
// bit pattern (or, where both operands are NaNs, a NaN).
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

#include "platform/numbers/soft_float.hpp"

namespace beluna {
namespace {

constexpr int kPairs = 2'000'000;

// The IEEE-754 layout of one width, for making operands.
template <typename T>
struct Layout;
template <>
struct Layout<float> {
  using Bits = std::uint32_t;
  static constexpr int kFrac = 23;
  static constexpr int kExpMax = 255;
};
template <>
struct Layout<double> {
  using Bits = std::uint64_t;
  static constexpr int kFrac = 52;
  static constexpr int kExpMax = 2047;
};

template <typename T>
bool IsNan(typename Layout<T>::Bits b) {
  return std::isnan(std::bit_cast<T>(b));
}

// Whether the hardware makes the same default NaN as the integer routines
// (x86-64 does); elsewhere only NaN-ness is compared.
bool HardwareHasX86Nans() {
  volatile float zero = 0.0f;
  return std::bit_cast<std::uint32_t>(zero / zero) == 0xFFC00000u;
}

// Operands that reach every path: raw patterns, specials, extreme exponents,
// edge significands, halves, short significands (exact results and ties),
// and partners near the first operand (cancellation, alignment, sticky bits).
template <typename T>
class Operands {
 public:
  using L = Layout<T>;
  using Bits = typename L::Bits;

  explicit Operands(std::uint64_t seed) : rng_(seed) {}

  Bits Next() {
    const Bits sign = (rng_() & 1) ? Bits(1) << (sizeof(Bits) * 8 - 1) : 0;
    const Bits fracMask = (Bits(1) << L::kFrac) - 1;
    const Bits raw = static_cast<Bits>(rng_());
    switch (rng_() % 8) {
      case 0: return raw;
      case 1: {
        static constexpr int kFields[] = {0, 1, 2, L::kExpMax - 2, L::kExpMax - 1, L::kExpMax};
        return sign | Pack(kFields[rng_() % 6], raw & fracMask);
      }
      case 2: {
        const Bits fracs[] = {0,
                              1,
                              2,
                              fracMask,
                              fracMask - 1,
                              Bits(1) << (L::kFrac - 1),
                              (Bits(1) << (L::kFrac - 1)) | 1,
                              fracMask >> 1};
        return sign | Pack(static_cast<int>(rng_() % (L::kExpMax + 1)), fracs[rng_() % 8]);
      }
      case 3: {
        const auto k = static_cast<std::int64_t>(rng_() % 2'000'001) - 1'000'000;
        return std::bit_cast<Bits>(static_cast<T>(k) / T(rng_() % 2 ? 2 : 4));
      }
      case 4: {
        // Few significant bits: products and quotients land on ties.
        const int keep = static_cast<int>(rng_() % (L::kFrac + 1));
        const Bits frac = (raw & fracMask) >> (L::kFrac - keep) << (L::kFrac - keep);
        return sign | Pack(Near(L::kExpMax / 2, 40), frac);
      }
      case 5: return sign | Pack(Near(L::kExpMax / 2, 8), raw & fracMask);
      default:
        return (raw & ~(Bits(L::kExpMax) << L::kFrac)) |
               Pack(Near(L::kExpMax / 2, L::kExpMax / 2), 0);
    }
  }

  // A partner for a: close in value, a few binades apart, or unrelated.
  Bits Partner(Bits a) {
    const Bits fracMask = (Bits(1) << L::kFrac) - 1;
    switch (rng_() % 4) {
      case 0: return a + static_cast<Bits>(static_cast<std::int64_t>(rng_() % 9) - 4);
      case 1: {
        const int field = static_cast<int>((a >> L::kFrac) & L::kExpMax);
        const int shifted = field + static_cast<int>(rng_() % (2 * L::kFrac + 9)) - (L::kFrac + 4);
        const Bits sign = (rng_() & 1) ? Bits(1) << (sizeof(Bits) * 8 - 1) : 0;
        return sign | Pack(Clamp(shifted), static_cast<Bits>(rng_()) & fracMask);
      }
      case 2: return a ^ (Bits(1) << (sizeof(Bits) * 8 - 1)) ^ static_cast<Bits>(rng_() % 4);
      default: return Next();
    }
  }

  std::uint64_t Raw() { return rng_(); }

 private:
  static Bits Pack(int field, Bits frac) { return (static_cast<Bits>(field) << L::kFrac) | frac; }
  static int Clamp(int field) { return field < 0 ? 0 : field > L::kExpMax ? L::kExpMax : field; }
  int Near(int centre, int spread) {
    return Clamp(centre + static_cast<int>(rng_() % (2 * spread + 1)) - spread);
  }

  std::mt19937_64 rng_;
};

// Counts mismatches and reports the first few.
class Mismatches {
 public:
  template <typename T>
  void Check(const char* op, typename Layout<T>::Bits a, typename Layout<T>::Bits b,
             typename Layout<T>::Bits soft, typename Layout<T>::Bits hard) {
    if (soft == hard) return;
    if (IsNan<T>(soft) && IsNan<T>(hard) && (!exactNans_ || (IsNan<T>(a) && IsNan<T>(b)))) return;
    Report(op, a, b, soft, hard);
  }
  void CheckValue(const char* op, std::uint64_t a, std::uint64_t b, std::int64_t soft,
                  std::int64_t hard) {
    if (soft != hard) {
      Report(op, a, b, static_cast<std::uint64_t>(soft), static_cast<std::uint64_t>(hard));
    }
  }
  ~Mismatches() { EXPECT_EQ(count_, 0); }

 private:
  void Report(const char* op, std::uint64_t a, std::uint64_t b, std::uint64_t soft,
              std::uint64_t hard) {
    if (++count_ <= 10) {
      ADD_FAILURE() << op << std::hex << " a=0x" << a << " b=0x" << b << " soft=0x" << soft
                    << " hardware=0x" << hard;
    }
  }
  bool exactNans_ = HardwareHasX86Nans();
  int count_ = 0;
};

// The hardware conversion to an integer, with the types' rule for NaNs and
// values beyond the int64 range.
template <typename T>
std::int64_t HardwareToInt(T integral) {
  if (std::isnan(integral)) return 0;
  if (integral >= T(9223372036854775808.0)) return std::numeric_limits<std::int64_t>::max();
  if (integral < T(-9223372036854775808.0)) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(integral);
}

// A random integer of random magnitude.
std::int64_t RandomInt(std::uint64_t raw, std::uint64_t shift) {
  return static_cast<std::int64_t>(raw) >> (shift % 64);
}

TEST(SoftFloatProperty, Binary32MatchesHardware) {
  Operands<float> gen(0x5EED32);
  Mismatches m;
  for (int i = 0; i < kPairs; ++i) {
    const std::uint32_t a = gen.Next();
    const std::uint32_t b = gen.Partner(a);
    const float x = std::bit_cast<float>(a);
    const float y = std::bit_cast<float>(b);
    m.Check<float>("add", a, b, soft::Add32(a, b), std::bit_cast<std::uint32_t>(x + y));
    m.Check<float>("sub", a, b, soft::Sub32(a, b), std::bit_cast<std::uint32_t>(x - y));
    m.Check<float>("mul", a, b, soft::Mul32(a, b), std::bit_cast<std::uint32_t>(x * y));
    m.Check<float>("div", a, b, soft::Div32(a, b), std::bit_cast<std::uint32_t>(x / y));
    m.Check<float>("neg", a, a, soft::Neg32(a), std::bit_cast<std::uint32_t>(-x));
    m.CheckValue("equal", a, b, soft::Equal32(a, b), x == y);
    m.CheckValue("less", a, b, soft::Less32(a, b), x < y);
    m.CheckValue("less-equal", a, b, soft::LessEqual32(a, b), x <= y);
    m.Check<double>("widen", a, 0, soft::Widen(a), std::bit_cast<std::uint64_t>(double{x}));
    m.CheckValue("round", a, 0, soft::RoundToInt32(a), HardwareToInt(std::nearbyint(x)));
    m.CheckValue("floor", a, 0, soft::Floor32(a), HardwareToInt(std::floor(x)));
    const std::int64_t k = RandomInt(gen.Raw(), gen.Raw());
    m.Check<float>("from-int", static_cast<std::uint64_t>(k), 0, soft::FromInt32(k),
                   std::bit_cast<std::uint32_t>(static_cast<float>(k)));
  }
}

TEST(SoftFloatProperty, Binary64MatchesHardware) {
  Operands<double> gen(0x5EED64);
  Mismatches m;
  for (int i = 0; i < kPairs; ++i) {
    const std::uint64_t a = gen.Next();
    const std::uint64_t b = gen.Partner(a);
    const double x = std::bit_cast<double>(a);
    const double y = std::bit_cast<double>(b);
    m.Check<double>("add", a, b, soft::Add64(a, b), std::bit_cast<std::uint64_t>(x + y));
    m.Check<double>("sub", a, b, soft::Sub64(a, b), std::bit_cast<std::uint64_t>(x - y));
    m.Check<double>("mul", a, b, soft::Mul64(a, b), std::bit_cast<std::uint64_t>(x * y));
    m.Check<double>("div", a, b, soft::Div64(a, b), std::bit_cast<std::uint64_t>(x / y));
    m.Check<double>("neg", a, a, soft::Neg64(a), std::bit_cast<std::uint64_t>(-x));
    m.CheckValue("equal", a, b, soft::Equal64(a, b), x == y);
    m.CheckValue("less", a, b, soft::Less64(a, b), x < y);
    m.CheckValue("less-equal", a, b, soft::LessEqual64(a, b), x <= y);
    m.CheckValue("round", a, 0, soft::RoundToInt64(a), HardwareToInt(std::nearbyint(x)));
    m.CheckValue("floor", a, 0, soft::Floor64(a), HardwareToInt(std::floor(x)));
    const std::int64_t k = RandomInt(gen.Raw(), gen.Raw());
    m.Check<double>("from-int", static_cast<std::uint64_t>(k), 0, soft::FromInt64(k),
                    std::bit_cast<std::uint64_t>(static_cast<double>(k)));
    // Narrowing also from the single range's edges: subnormal and overflowing
    // results, and ties at the 24th bit.
    const std::uint64_t near =
        (a & 0x800FFFFFFFFFFFFFu) | static_cast<std::uint64_t>(1023 - 160 + gen.Raw() % 300) << 52;
    m.Check<float>("narrow", a, 0, soft::Narrow(a),
                   std::bit_cast<std::uint32_t>(static_cast<float>(x)));
    m.Check<float>("narrow", near, 0, soft::Narrow(near),
                   std::bit_cast<std::uint32_t>(static_cast<float>(std::bit_cast<double>(near))));
  }
}

// Quotients of integers small enough to be exact operands of one hardware
// division, which is then the correctly rounded reference.
TEST(SoftFloatProperty, QuotientsMatchHardwareDivision) {
  std::mt19937_64 rng(0x9A07);
  Mismatches m;
  for (int i = 0; i < kPairs / 2; ++i) {
    const auto n32 = RandomInt(rng(), 40 + rng() % 24);
    auto d32 = RandomInt(rng(), 40 + rng() % 24);
    if (d32 == 0) d32 = 1;
    m.Check<float>("quotient32", static_cast<std::uint64_t>(n32), static_cast<std::uint64_t>(d32),
                   soft::Quotient32(n32, d32),
                   std::bit_cast<std::uint32_t>(static_cast<float>(n32) / static_cast<float>(d32)));
    const auto n64 = RandomInt(rng(), 11 + rng() % 53);
    auto d64 = RandomInt(rng(), 11 + rng() % 53);
    if (d64 == 0) d64 = -1;
    m.Check<double>(
        "quotient64", static_cast<std::uint64_t>(n64), static_cast<std::uint64_t>(d64),
        soft::Quotient64(n64, d64),
        std::bit_cast<std::uint64_t>(static_cast<double>(n64) / static_cast<double>(d64)));
  }
}

// Results where the hardware cannot serve as reference.
TEST(SoftFloat, QuotientsOfWideIntegersRoundOnce) {
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  EXPECT_EQ(soft::Quotient64(kMin, 1), 0xC3E0000000000000u);   // -2^63 exactly
  EXPECT_EQ(soft::Quotient64(kMin, -1), 0x43E0000000000000u);  // +2^63, no overflow
  EXPECT_EQ(soft::Quotient64(kMax, 1), 0x43E0000000000000u);   // 2^63 - 1 rounds up
  EXPECT_EQ(soft::Quotient64(1, kMax), 0x3C00000000000000u);   // just above 2^-63, rounds to it
  // 2^53 + 1 is a tie between 2^53 and 2^53 + 2: to even, so down; 2^53 + 3 up.
  EXPECT_EQ(soft::Quotient64((std::int64_t{1} << 53) + 1, 1), 0x4340000000000000u);
  EXPECT_EQ(soft::Quotient64((std::int64_t{1} << 53) + 3, 1), 0x4340000000000002u);
  // (2^54 + 2) / 2 is that same tie reached by division.
  EXPECT_EQ(soft::Quotient64((std::int64_t{1} << 54) + 2, 2), 0x4340000000000000u);
  // Barely above the tie: the remainder decides.
  EXPECT_EQ(soft::Quotient64((std::int64_t{1} << 55) + 5, 4), 0x4340000000000001u);
  EXPECT_EQ(soft::Quotient32(0, -7), 0x80000000u);
  EXPECT_EQ(soft::Quotient32(5, 0), 0x7F800000u);
  EXPECT_EQ(soft::Quotient32(-5, 0), 0xFF800000u);
  EXPECT_TRUE(IsNan<float>(soft::Quotient32(0, 0)));
}

TEST(SoftFloat, ConversionsToIntegersAreDefinedEverywhere) {
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  struct Case {
    std::uint64_t bits;
    std::int64_t round, floor;
  } cases[] = {
      {0x7FF8000000000000u, 0, 0},        // NaN
      {0x7FF0000000000000u, kMax, kMax},  // +inf
      {0xFFF0000000000000u, kMin, kMin},  // -inf
      {0x43E0000000000000u, kMax, kMax},  // 2^63
      {0xC3E0000000000000u, kMin, kMin},  // -2^63 fits
      {0xC3E0000000000001u, kMin, kMin},  // below -2^63
      {0x0000000000000001u, 0, 0},        // smallest subnormal
      {0x8000000000000001u, 0, -1},       // its negative
      {0x8000000000000000u, 0, 0},        // -0
      {0xBFE0000000000000u, 0, -1},       // -0.5 to even 0
      {0xBFF8000000000000u, -2, -2},      // -1.5
      {0x4004000000000000u, 2, 2},        // 2.5
      {0x400C000000000000u, 4, 3},        // 3.5
  };
  for (const Case& c : cases) {
    EXPECT_EQ(soft::RoundToInt64(c.bits), c.round) << std::hex << c.bits;
    EXPECT_EQ(soft::Floor64(c.bits), c.floor) << std::hex << c.bits;
  }
}

}  // namespace
}  // namespace beluna
