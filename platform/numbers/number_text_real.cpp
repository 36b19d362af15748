// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Number-to-text of reals, from the bit pattern with exact integer
// arithmetic, so that both programs print the same digits.
//
// The value m x 2^e is scaled by a power of ten into an integer of exactly
// `digits` digits, rounded to nearest with an exact half going to the even
// neighbour; trailing zeros are dropped and the plain or the exponent form
// chosen by the size of what is left.
#include <array>
#include <bit>
#include <cstdint>

#include "platform/numbers/big_uint.hpp"
#include "platform/numbers/number_text.hpp"

namespace beluna {
namespace {

struct RealFormat {
  int fracBits;
  int expBits;
  int digits;  // significant digits kept
  char exponentLetter;
};

constexpr RealFormat kSingleFormat{23, 8, 7, 'E'};
constexpr RealFormat kDoubleFormat{52, 11, 16, 'D'};

std::uint64_t PowerOfTen(int n) {
  std::uint64_t p = 1;
  while (n-- > 0) p *= 10;
  return p;
}

using U128 = unsigned __int128;

int BitWidth(U128 x) {
  const auto high = static_cast<std::uint64_t>(x >> 64);
  return high != 0 ? 64 + std::bit_width(high) : std::bit_width(static_cast<std::uint64_t>(x));
}

// 5^0 to 5^55, the powers of five that fit 128 bits.
constexpr int kMostPowerOfFive = 55;
constexpr std::array<U128, kMostPowerOfFive + 1> kPowersOfFive = [] {
  std::array<U128, kMostPowerOfFive + 1> powers{};
  powers[0] = 1;
  for (int i = 1; i <= kMostPowerOfFive; ++i) powers[i] = powers[i - 1] * 5;
  return powers;
}();

// A quotient rounded to nearest, ties to even, from its remainder against
// half the divisor (`half`: below -1, equal 0, above 1).
std::uint64_t RoundHalfToEven(std::uint64_t q, int half) {
  return half > 0 || (half == 0 && (q & 1) != 0) ? q + 1 : q;
}

// m x 2^e2 x 10^scale rounded to an integer (ties to even) in 128-bit
// arithmetic, as m x 5^scale x 2^(e2 + scale); false when a term would not
// fit 128 bits, which only values far from 1 need.
bool ScaledRoundedNarrow(std::uint64_t m, int e2, int scale, std::uint64_t& result) {
  const int fives = scale < 0 ? -scale : scale;
  const int twos = e2 + scale;
  if (fives > kMostPowerOfFive || twos <= -128 || twos >= 128) return false;
  U128 num = m, den = 1;
  U128& five = scale >= 0 ? num : den;
  if (std::bit_width(m) + BitWidth(kPowersOfFive[fives]) > 128) return false;
  five *= kPowersOfFive[fives];
  U128& two = twos >= 0 ? num : den;
  const int shift = twos >= 0 ? twos : -twos;
  if (BitWidth(two) + shift > 128) return false;
  two <<= shift;
  const U128 quotient = num / den;
  if ((quotient >> 64) != 0) return false;
  const U128 rest = num % den;
  result = RoundHalfToEven(static_cast<std::uint64_t>(quotient),
                           rest > den - rest ? 1 : (rest == den - rest ? 0 : -1));
  return true;
}

// m x 2^e2 x 10^scale, rounded to an integer (ties to even).
std::uint64_t ScaledRounded(std::uint64_t m, int e2, int scale) {
  if (std::uint64_t q = 0; ScaledRoundedNarrow(m, e2, scale, q)) return q;
  BigUint num(m);
  BigUint den(1);
  if (e2 >= 0) {
    num.ShiftLeft(e2);
  } else {
    den.ShiftLeft(-e2);
  }
  if (scale >= 0) {
    num.MulPow10(scale);
  } else {
    den.MulPow10(-scale);
  }
  const std::uint64_t q = num.DivRem(den);  // num is now the remainder
  num.ShiftLeft(1);
  return RoundHalfToEven(q, Compare(num, den));
}

// The digits of v, most significant first.
std::string Digits(std::uint64_t v) {
  char buffer[24];
  int n = 0;
  do {
    buffer[n++] = static_cast<char>('0' + v % 10);
    v /= 10;
  } while (v != 0);
  std::string text;
  while (n > 0) text += buffer[--n];
  return text;
}

std::string RealText(std::uint64_t bits, const RealFormat& f) {
  const std::uint64_t fracMask = (std::uint64_t{1} << f.fracBits) - 1;
  const int expMax = (1 << f.expBits) - 1;
  const int bias = (1 << (f.expBits - 1)) - 1;
  const int field = static_cast<int>((bits >> f.fracBits) & static_cast<std::uint64_t>(expMax));
  const std::uint64_t frac = bits & fracMask;
  const bool negative = ((bits >> (f.fracBits + f.expBits)) & 1) != 0;

  if (field == expMax) {
    if (frac != 0) return " NaN";
    return negative ? "-INF" : " INF";
  }
  // Zero, of either sign, is not negative.
  if (field == 0 && frac == 0) return " 0";

  std::uint64_t m = frac;
  int e2 = 1 - bias - f.fracBits;
  if (field != 0) {
    m |= std::uint64_t{1} << f.fracBits;
    e2 = field - bias - f.fracBits;
  }

  // First guess of the decimal exponent of the leading digit from the binary
  // one (1233 / 4096 is just below log10 2), then corrected.
  const int log2 = e2 + std::bit_width(m) - 1;
  int lead = (log2 * 1233) >> 12;
  const std::uint64_t low = PowerOfTen(f.digits - 1);
  const std::uint64_t high = low * 10;
  std::uint64_t d;
  for (;;) {
    d = ScaledRounded(m, e2, f.digits - 1 - lead);
    if (d >= high) {
      ++lead;
    } else if (d < low) {
      --lead;
    } else {
      break;
    }
  }

  // d x 10^(lead - digits + 1) with d of `digits` digits; drop its zeros.
  int e = lead - f.digits + 1;
  while (d % 10 == 0) {
    d /= 10;
    ++e;
  }
  const std::string body = Digits(d);
  const int n = static_cast<int>(body.size());

  std::string text(1, negative ? '-' : ' ');
  if ((e < 0 ? -e : e) <= f.digits && e + n <= f.digits) {
    if (e >= 0) {
      text += body;
      text.append(static_cast<std::size_t>(e), '0');
    } else if (n + e > 0) {
      text += body.substr(0, static_cast<std::size_t>(n + e));
      text += '.';
      text += body.substr(static_cast<std::size_t>(n + e));
    } else {
      text += '.';
      text.append(static_cast<std::size_t>(-(n + e)), '0');
      text += body;
    }
    return text;
  }
  const int x = e + n - 1;
  text += body[0];
  if (n > 1) {
    text += '.';
    text += body.substr(1);
  }
  text += f.exponentLetter;
  text += x < 0 ? '-' : '+';
  const std::string exponent = Digits(static_cast<std::uint64_t>(x < 0 ? -x : x));
  if (exponent.size() < 2) text += '0';
  text += exponent;
  return text;
}

}  // namespace

std::string NumberText(Single value) { return RealText(value.Bits(), kSingleFormat); }

std::string NumberText(Double value) { return RealText(value.Bits(), kDoubleFormat); }

}  // namespace beluna
