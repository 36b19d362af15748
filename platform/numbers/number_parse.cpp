// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The value of a numeric field's text, with integer arithmetic only.
//
// A decimal number is rounded exactly once to a double and that double to an
// integer, so "2.5" gives 2 and "32767.5" overflows. Only the first 80
// significant digits are kept, plus a sticky digit for any non-zero digit
// after them: every value that can give a 16-bit result lies below 10^5, and
// the halfway points between doubles there have fewer than 63 significant
// digits, so the rounding comes out as if every digit had been read.
#include "platform/numbers/number_parse.hpp"

#include <bit>
#include <cstddef>
#include <cstdint>

#include "platform/numbers/big_uint.hpp"
#include "platform/numbers/real.hpp"
#include "platform/numbers/soft_float.hpp"
#include "platform/services/errors.hpp"

namespace beluna {
namespace {

constexpr std::uint16_t kSiteOverflow = 0x0310;
constexpr int kKeptDigits = 80;
// Exponents beyond this say no more than "far too large" or "zero"; digit
// counts stay far below it for any text that fits in memory.
constexpr std::int64_t kExponentLimit = std::int64_t{1} << 40;

int DigitValue(char c, int radix) {
  int value = radix;
  if (c >= '0' && c <= '9') value = c - '0';
  if (c >= 'A' && c <= 'F') value = c - 'A' + 10;
  if (c >= 'a' && c <= 'f') value = c - 'a' + 10;
  return value < radix ? value : -1;
}

// &H and &O: a value above 32767 overflows, as every numeric field does
// outside -32768 to 32767.
std::int16_t RadixValue(std::string_view text, std::size_t at, int radix) {
  std::uint32_t value = 0;
  for (; at < text.size(); ++at) {
    const int digit = DigitValue(text[at], radix);
    if (digit < 0) break;
    value = value * static_cast<std::uint32_t>(radix) + static_cast<std::uint32_t>(digit);
    if (value > 32767) Fail(ErrorCode::Overflow, kSiteOverflow);
  }
  return static_cast<std::int16_t>(value);
}

// A decimal number as its significant digits and a power of ten.
struct Decimal {
  bool negative = false;
  char digits[kKeptDigits + 1] = {};
  int count = 0;
  std::int64_t exp10 = 0;  // value = (the digits as an integer) x 10^exp10
};

Decimal ReadDecimal(std::string_view text, std::size_t at) {
  Decimal d;
  bool dropped = false;  // a non-zero digit after the kept ones
  auto take = [&](char c, bool fraction) {
    if (d.count == 0 && c == '0') {
      if (fraction) --d.exp10;
      return;
    }
    if (d.count < kKeptDigits) {
      d.digits[d.count++] = c;
      if (fraction) --d.exp10;
      return;
    }
    dropped = dropped || c != '0';
    if (!fraction) ++d.exp10;
  };
  auto isDigit = [&](std::size_t i) { return i < text.size() && text[i] >= '0' && text[i] <= '9'; };

  if (at < text.size() && (text[at] == '+' || text[at] == '-')) d.negative = text[at++] == '-';
  while (isDigit(at)) take(text[at++], false);
  if (at < text.size() && text[at] == '.') {
    ++at;
    while (isDigit(at)) take(text[at++], true);
  }
  if (at < text.size() &&
      (text[at] == 'E' || text[at] == 'e' || text[at] == 'D' || text[at] == 'd')) {
    ++at;
    bool negativeExponent = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
      negativeExponent = text[at++] == '-';
    std::int64_t exponent = 0;
    while (isDigit(at)) {
      exponent = exponent * 10 + (text[at++] - '0');
      if (exponent > kExponentLimit) exponent = kExponentLimit;
    }
    d.exp10 += negativeExponent ? -exponent : exponent;
  }
  if (dropped) {
    d.digits[d.count++] = '1';
    --d.exp10;
  }
  return d;
}

// The decimal rounded once to the nearest double (value below 10^5).
Double ToDouble(const Decimal& d) {
  BigUint num(0);
  for (int i = 0; i < d.count; ++i) {
    num.MulSmall(10);
    num.AddSmall(static_cast<std::uint32_t>(d.digits[i] - '0'));
  }
  BigUint den(1);
  if (d.exp10 >= 0) {
    num.MulPow10(static_cast<int>(d.exp10));
  } else {
    den.MulPow10(static_cast<int>(-d.exp10));
  }
  // Scale by a power of two so the quotient lies in [2^62, 2^64).
  const int shift = 63 - (num.BitLength() - den.BitLength());
  if (shift >= 0) {
    num.ShiftLeft(shift);
  } else {
    den.ShiftLeft(-shift);
  }
  const std::uint64_t quotient = num.DivRem(den);
  const std::uint64_t sticky = num.IsZero() ? 0 : 1;
  return Double::FromBits(soft::FromScaled64(d.negative, -shift, quotient | sticky));
}

}  // namespace

std::int16_t NumericFieldValue(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size() && (text[at] == ' ' || text[at] == '\t' || text[at] == '\n')) ++at;
  if (at + 1 < text.size() && text[at] == '&') {
    const char letter = text[at + 1];
    if (letter == 'H' || letter == 'h') return RadixValue(text, at + 2, 16);
    if (letter == 'O' || letter == 'o') return RadixValue(text, at + 2, 8);
  }
  const Decimal d = ReadDecimal(text, at);
  if (d.count == 0) return 0;
  // The value lies in [10^(magnitude - 1), 10^magnitude).
  const std::int64_t magnitude = d.count + d.exp10;
  if (magnitude > 5) Fail(ErrorCode::Overflow, kSiteOverflow);
  if (magnitude < 0) return 0;  // below 0.1: the double rounds to 0 too
  const std::int64_t rounded = ToDouble(d).RoundToInt();
  if (rounded < -32768 || rounded > 32767) Fail(ErrorCode::Overflow, kSiteOverflow);
  return static_cast<std::int16_t>(rounded);
}

}  // namespace beluna
