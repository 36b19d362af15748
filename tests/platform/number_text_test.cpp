// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Number-to-text of reals: the plain and exponent forms at their borders,
// ties, extremes, and a property check of the digits against the C library's
// exact conversion on random values of both widths, of any size and of the
// sizes the game prints (which take the 128-bit path rather than the big
// integers).
#include "platform/numbers/number_text.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>

namespace beluna {
namespace {

struct SingleCase {
  std::uint32_t bits;
  const char* text;
};

TEST(NumberText, SingleForms) {
  const SingleCase cases[] = {
      {0x00000000, " 0"},
      {0x80000000, " 0"},  // -0 is not negative
      {0x3F800000, " 1"},
      {0xBF800000, "-1"},
      {0x3F000000, " .5"},
      {0xBE800000, "-.25"},
      {0x3DCCCCCD, " .1"},
      {0x3EAAAAAB, " .3333333"},
      {0x3F2AAAAB, " .6666667"},
      {0x4996B438, " 1234567"},       // 7 digits: still plain
      {0x4B3C614E, " 1.234568E+07"},  // 12345678
      {0x4B18967F, " 9999999"},
      {0x4B189680, " 1E+07"},
      {0x42C80000, " 100"},
      {0x33D6BF95, " .0000001"},  // 1E-7: |e| = 7 is still plain
      {0x34210FB0, " 1.5E-07"},   // e = -8
      {0x3A83126F, " .001"},
      {0x3A81D70C, " 9.906008E-04"},
      {0x4996B43C, " 1234568"},  // 1234567.5: the tie goes to even 8
      {0x4996B444, " 1234568"},  // 1234568.5: the tie goes to even 8
      {0x7F7FFFFF, " 3.402823E+38"},
      {0x00800000, " 1.175494E-38"},
      {0x00000001, " 1.401298E-45"},
      {0xC7000000, "-32768"},
      {0x7F800000, " INF"},
      {0xFF800000, "-INF"},
      {0x7FC00000, " NaN"},
  };
  for (const SingleCase& c : cases) {
    EXPECT_EQ(NumberText(Single::FromBits(c.bits)), c.text) << std::hex << c.bits;
  }
}

struct DoubleCase {
  std::uint64_t bits;
  const char* text;
};

TEST(NumberText, DoubleForms) {
  const DoubleCase cases[] = {
      {0x3FB999999999999A, " .1"},
      {0x3FD5555555555555, " .3333333333333333"},
      {0x430C6BF526340000, " 1000000000000000"},  // 1E15: 16 digits, plain
      {0x4341C37937E08000, " 1D+16"},
      {0x4370000000000000, " 7.205759403792794D+16"},  // 2^56
      {0x4330000000000001, " 4503599627370497"},
      {0x4310000000000002, " 1125899906842624"},  // ...624.5: the tie goes to even
      {0x4310000000000006, " 1125899906842626"},  // ...625.5: the tie goes to even
      {0x7FEFFFFFFFFFFFFF, " 1.797693134862316D+308"},
      {0x0000000000000001, " 4.940656458412465D-324"},
      {0x0010000000000000, " 2.225073858507201D-308"},
      {0xC0DFFFC000000000, "-32767"},
      {0x3EB0C6F7A0B5ED8D, " .000001"},
      {0x3E7AD7F29ABCAF48, " .0000001"},  // 1E-7: |e| = 7, plain
      {0x3C9CD2B297D889BC, " .0000000000000001"},
      {0x3C670EF54646D497, " 1D-17"},
      {0x3CA0000000000000, " 1.110223024625157D-16"},  // 2^-53
  };
  for (const DoubleCase& c : cases) {
    EXPECT_EQ(NumberText(Double::FromBits(c.bits)), c.text) << std::hex << c.bits;
  }
}

// The digits (trailing zeros dropped) and the decimal exponent of the first
// digit, read back from either form of the text.
struct Decoded {
  std::string digits;
  int exponent;
  bool negative;
  bool operator==(const Decoded&) const = default;
};

Decoded DecodeOurs(const std::string& text) {
  Decoded d{"", 0, text[0] == '-'};
  const std::size_t letter = text.find_first_of("ED");
  const std::string body =
      text.substr(1, letter == std::string::npos ? std::string::npos : letter - 1);
  int pointAt = static_cast<int>(body.find('.'));
  if (pointAt < 0) pointAt = static_cast<int>(body.size());
  int first = -1;
  for (int i = 0; i < static_cast<int>(body.size()); ++i) {
    if (body[i] == '.' || (first < 0 && body[i] == '0')) continue;
    if (first < 0) first = i;
    d.digits += body[i];
  }
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
  d.exponent = first < pointAt ? pointAt - first - 1 : pointAt - first;
  if (letter != std::string::npos) d.exponent = std::stoi(text.substr(letter + 1));
  return d;
}

// The C library rounds the exact value to the given digits, ties to even.
Decoded DecodeLibrary(double value, int digits) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*e", digits - 1, std::fabs(value));
  const std::string text = buffer;
  const std::size_t e = text.find('e');
  Decoded d{"", std::stoi(text.substr(e + 1)), std::signbit(value)};
  for (std::size_t i = 0; i < e; ++i) {
    if (text[i] != '.') d.digits += text[i];
  }
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
  return d;
}

// Random patterns; with `moderate`, exponents within about 2^-60 to 2^90.
std::uint32_t RandomSingle(std::mt19937_64& rng, bool moderate) {
  auto bits = static_cast<std::uint32_t>(rng());
  if (moderate)
    bits = (bits & 0x807FFFFFu) | ((67 + static_cast<std::uint32_t>(rng() % 150)) << 23);
  if ((bits & 0x7F800000u) == 0x7F800000u || (bits & 0x7FFFFFFFu) == 0) bits = 0x3F800000u;
  return bits;
}

std::uint64_t RandomDouble(std::mt19937_64& rng, bool moderate) {
  std::uint64_t bits = rng();
  if (moderate) bits = (bits & 0x800FFFFFFFFFFFFFu) | ((963 + rng() % 150) << 52);
  if ((bits & 0x7FF0000000000000u) == 0x7FF0000000000000u || (bits << 1) == 0) bits = 1;
  return bits;
}

TEST(NumberTextProperty, DigitsMatchTheExactConversion) {
  std::mt19937_64 rng(0x7E47);
  int mismatches = 0;
  for (int i = 0; i < 200000; ++i) {
    const bool moderate = i % 2 == 1;
    const std::uint32_t bits32 = RandomSingle(rng, moderate);
    const float f = std::bit_cast<float>(bits32);
    if (DecodeOurs(NumberText(Single::FromBits(bits32))) != DecodeLibrary(f, 7) &&
        ++mismatches < 10) {
      ADD_FAILURE() << std::hex << bits32 << " " << NumberText(Single::FromBits(bits32));
    }
    const std::uint64_t bits64 = RandomDouble(rng, moderate);
    const double v = std::bit_cast<double>(bits64);
    if (DecodeOurs(NumberText(Double::FromBits(bits64))) != DecodeLibrary(v, 16) &&
        ++mismatches < 10) {
      ADD_FAILURE() << std::hex << bits64 << " " << NumberText(Double::FromBits(bits64));
    }
  }
  EXPECT_EQ(mismatches, 0);
}

}  // namespace
}  // namespace beluna
