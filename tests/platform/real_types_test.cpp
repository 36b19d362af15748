// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Single and Double as the game uses them, in whichever build runs the test:
// rounding to integers, signed zeros, subnormals, NaN comparisons, widths.
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/numbers/real.hpp"

namespace beluna {
namespace {

// One row of the tie table. Every `twice` is odd, so each value lies exactly halfway between two
// integers and shows which way ties go.
struct Halves {
  std::int64_t twice;  // the value is twice / 2
  std::int64_t round, floor;
};

// 5 / 2 = 2.5 rounds to even 2, while 7 / 2 = 3.5 rounds to even 4. The negative rows tell
// flooring from truncation: -0.5 floors to -1. All values are exact in Single, so both widths
// share one table.
constexpr Halves kHalves[] = {
    {5, 2, 2},
    {7, 4, 3},
    {1, 0, 0},
    {3, 2, 1},
    {-1, 0, -1},
    {-3, -2, -2},
    {-5, -2, -3},
    {-7, -4, -4},
    {65535, 32768, 32767},
    {-65537, -32768, -32769},
};

TEST(RealTypes, HalvesRoundToEvenAndFloorDown) {
  for (const Halves& h : kHalves) {
    EXPECT_EQ(Single::Quotient(h.twice, 2).RoundToInt(), h.round) << h.twice;
    EXPECT_EQ(Double::Quotient(h.twice, 2).RoundToInt(), h.round) << h.twice;
    EXPECT_EQ(Single::Quotient(h.twice, 2).Floor(), h.floor) << h.twice;
    EXPECT_EQ(Double::Quotient(h.twice, 2).Floor(), h.floor) << h.twice;
  }
  // Values off the halves: -1/3 must floor to -1 where truncation would give 0, and 2.9999 must
  // not be rounded up to 3 first.
  EXPECT_EQ(Single::Quotient(-1, 3).Floor(), -1);
  EXPECT_EQ(Double::Quotient(29999, 10000).Floor(), 2);
}

TEST(RealTypes, NaNAndInfinityConvertToDefinedIntegers) {
  const Double nan = Double::Quotient(0, 0);
  const Single inf = Single::Quotient(1, 0);
  EXPECT_EQ(nan.RoundToInt(), 0);
  EXPECT_EQ(nan.Floor(), 0);
  EXPECT_EQ(inf.RoundToInt(), INT64_MAX);
  EXPECT_EQ((-inf).Floor(), INT64_MIN);
  // -2^63 is a power of two, so it converts to Double exactly and comes back without being
  // clamped.
  EXPECT_EQ(Double::FromInt(INT64_MIN).RoundToInt(), INT64_MIN);
}

TEST(RealTypes, ComparisonsFollowIeee) {
  const Single nan = Single::Quotient(0, 0);
  const Single zero;
  const Single negativeZero = -zero;
  EXPECT_FALSE(nan == nan);
  EXPECT_TRUE(nan != nan);
  // A NaN is unordered, so all four comparisons are false; `!(a < b)` therefore does not imply `a
  // >= b`.
  EXPECT_FALSE(nan < zero || nan > zero || nan <= zero || nan >= zero);
  EXPECT_TRUE(negativeZero == zero);
  EXPECT_FALSE(negativeZero < zero);
  // The zeros compare equal, so only the bit patterns can show that negation set the sign.
  EXPECT_NE(negativeZero.Bits(), zero.Bits());
  EXPECT_TRUE(Single::FromInt(-2) < Single::FromInt(-1));
  EXPECT_TRUE(Double::FromInt(3) >= Double::FromInt(3));
  EXPECT_TRUE(Single::FromBits(0x00000001u) > zero);  // smallest subnormal
}

// Results are compared through Bits(), since == would accept a zero of either sign.
TEST(RealTypes, SignedZerosComeOutAsIeeeSays) {
  const Double zero;
  const Double one = Double::FromInt(1);
  EXPECT_EQ((one - one).Bits(), 0u);  // cancellation is +0
  EXPECT_EQ(((-zero) + (-zero)).Bits(), 0x8000000000000000u);
  EXPECT_EQ((-one * zero).Bits(), 0x8000000000000000u);
  EXPECT_EQ((zero / -one).Bits(), 0x8000000000000000u);
  EXPECT_EQ((-zero).ToSingle().Bits(), 0x80000000u);
}

TEST(RealTypes, SubnormalsRoundGraduallyToEven) {
  const Single two = Single::FromInt(2);
  EXPECT_EQ((Single::FromBits(1) / two).Bits(), 0u);                    // half the least: to even 0
  EXPECT_EQ((Single::FromBits(3) / two).Bits(), 2u);                    // 1.5 units: to even 2
  EXPECT_EQ((Single::FromBits(0x00800000) / two).Bits(), 0x00400000u);  // normal to subnormal
  // The largest subnormal plus one unit carries into the exponent field and gives the smallest
  // normal number.
  EXPECT_EQ((Single::FromBits(0x007FFFFF) + Single::FromBits(1)).Bits(), 0x00800000u);
  // 2^-1074 is far below half of Single's least value, 2^-149, so narrowing gives zero.
  EXPECT_EQ(Double::FromBits(1).ToSingle().Bits(), 0u);
  EXPECT_EQ(Single::FromBits(1).ToDouble().Bits(), 0x36A0000000000000u);  // 2^-149 exactly
}

TEST(RealTypes, WidthsAndLimits) {
  const Single largest = Single::FromBits(0x7F7FFFFF);
  EXPECT_EQ((largest * Single::FromInt(2)).Bits(), 0x7F800000u);  // overflow to infinity
  EXPECT_EQ(largest.ToDouble().ToSingle().Bits(), largest.Bits());
  // Halfway between the largest Single and 2^128. The largest has an odd significand, so the tie
  // goes up and overflows; the next check narrows that largest value itself.
  EXPECT_EQ(Double::FromBits(0x47EFFFFFF0000000).ToSingle().Bits(),
            0x7F800000u);  // tie above largest
  EXPECT_EQ(Double::FromBits(0x47EFFFFFE0000000).ToSingle().Bits(), 0x7F7FFFFFu);
  // From 2^24 on, Singles are 2 apart. 2^24 + 1 goes down to 2^24, and 2^24 + 3 goes up to 2^24 +
  // 4, whose significand is even.
  EXPECT_EQ(Single::FromInt(16777217).Bits(), Single::FromInt(16777216).Bits());  // tie to even
  EXPECT_EQ(Single::FromInt(16777219).Bits(), Single::FromInt(16777220).Bits());
  // Narrowing rounds a second time, but 1/3 is not near a Single tie, so both routes agree.
  EXPECT_EQ(Double::Quotient(1, 3).ToSingle(), Single::Quotient(1, 3));
}

TEST(RealTypes, CompoundAssignment) {
  // Runs 3, 7, 14, 10, 2; each step is exact, so == is a fair check.
  Single s = Single::FromInt(3);
  s += Single::FromInt(4);
  s *= Single::FromInt(2);
  s -= Single::FromInt(4);
  s /= Single::FromInt(5);
  EXPECT_EQ(s, Single::FromInt(2));
  Double d = Double::FromInt(1);
  d /= Double::FromInt(4);
  EXPECT_EQ(d, Double::Quotient(1, 4));
}

}  // namespace
}  // namespace beluna
