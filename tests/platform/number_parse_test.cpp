// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Numeric field texts: the forms of the rule, rounding through a double,
// the 16-bit range, hostile texts, and random numbers checked against the C
// library's correctly rounded conversion.
#include "platform/numbers/number_parse.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <random>
#include <string>

#include "platform/services/errors.hpp"

namespace beluna {
namespace {

// What ValueOf gives for error 6 "Overflow": no 16-bit value.
constexpr int kOverflow = 1 << 20;

int ValueOf(const std::string& text) {
  try {
    return NumericFieldValue(text);
  } catch (const RuntimeError& error) {
    EXPECT_EQ(error.number, 6) << text;
    return kOverflow;
  }
}

struct Case {
  std::string text;
  int value;
};

TEST(NumberParse, FieldTexts) {
  // Four cases a line, as a table.
  // clang-format off
  const Case cases[] = {
      {"2.5", 2},          {"3.5", 4},           {"-7.5", -8},        {"-2.5", -2},
      {"40000", kOverflow},       {"32767", 32767},     {"-32768", -32768},  {"32768", kOverflow},
      {"-32769", kOverflow},      {"32767.4999", 32767}, {"32767.5", kOverflow},     {"-32768.5", -32768},
      {"-32768.5000001", kOverflow}, {"abc", 0},        {"", 0},             {"-", 0},
      {".", 0},            {".5", 0},            {"-.5", 0},          {".51", 1},
      {"+5", 5},           {"--5", 0},           {"5-", 5},           {"12abc", 12},
      {"1,2", 1},          {"1 2", 1},           {" 12", 12},         {"\t\n 12", 12},
      {"\r12", 0},         {"1E2", 100},         {"1D2", 100},        {"1e2", 100},
      {"1d+2", 100},       {"25E-1", 2},         {"1.5E", 2},         {"1E+", 1},
      {"1E2.5", 100},      {"1E5", kOverflow},          {"1E-400", 0},       {"1E400", kOverflow},
      {"0E999999", 0},     {"&H10", 16},         {"&h1f", 31},        {"&HFFFF", kOverflow},
      {"&H8000", kOverflow},  {"&H7FFF", 32767},    {"&H10000", kOverflow},  {"&H0000000000007FFF", 32767},
      {"&HG", 0},          {"&H", 0},            {"&O10", 8},         {"&o77777", 32767},
      {"&O100000", kOverflow},    {"&O78", 7},          {"&", 0},            {"&Z1", 0},
      {" &H10", 16},
      // Rounded to a double first: these two differ only past its precision.
      {"2.5000000000000001", 2},
      {"2.50000000000000045", 3},
      {"0.50000000000000006", 1},  // the double just above one half
      {"0.50000000000000005", 0},  // rounds to one half, then to even 0
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(ValueOf(c.text), c.value) << '"' << c.text << '"';
}

TEST(NumberParse, HugeTextsStayExact) {
  const std::string zeros(100000, '0');
  EXPECT_EQ(ValueOf(zeros + "17"), 17);
  EXPECT_EQ(ValueOf("1" + zeros), kOverflow);
  EXPECT_EQ(ValueOf("1" + zeros + "E-100000"), 1);
  EXPECT_EQ(ValueOf("0." + zeros + "1E100004"), 1000);
  // The tie between the double one half and the next one up: to even, so
  // one half and then 0; any non-zero digit however far down breaks the tie.
  const std::string tie = "0.500000000000000055511151231257827021181583404541015625";
  EXPECT_EQ(ValueOf(tie), 0);
  EXPECT_EQ(ValueOf(tie + zeros + "1"), 1);
  EXPECT_EQ(ValueOf("2.5" + zeros + "1"), 2);  // the double is 2.5 itself
  EXPECT_EQ(ValueOf("2.4" + std::string(100000, '9')), 2);
  EXPECT_EQ(ValueOf(std::string(100000, '9')), kOverflow);
  EXPECT_EQ(ValueOf("1E" + std::string(100000, '9')), kOverflow);
  EXPECT_EQ(ValueOf("1E-" + std::string(100000, '9')), 0);
  EXPECT_EQ(ValueOf("&H" + zeros + "12"), 18);
}

// Random numbers in the grammar, against strtod (correctly rounded), then
// rounding to the nearest integer with ties to even.
TEST(NumberParseProperty, MatchesCorrectlyRoundedConversion) {
  std::mt19937_64 rng(0xF1E1D);
  auto digits = [&](int most) {
    std::string s;
    const int n = static_cast<int>(rng() % (most + 1));
    for (int i = 0; i < n; ++i) s += static_cast<char>('0' + rng() % 10);
    return s;
  };
  int mismatches = 0;
  for (int i = 0; i < 200000; ++i) {
    std::string text;
    if (rng() % 4 == 0) text += " \t\n"[rng() % 3];
    if (rng() % 3 == 0) text += "+-"[rng() % 2];
    text += digits(rng() % 4 == 0 ? 30 : 6);
    if (rng() % 2 == 0) text += "." + digits(rng() % 4 == 0 ? 40 : 5);
    if (rng() % 3 == 0) {
      text += "EeDd"[rng() % 4];
      if (rng() % 2 == 0) text += "+-"[rng() % 2];
      text += digits(2);
    }
    if (rng() % 4 == 0) text += ",X9"[rng() % 3];
    std::string library = text;
    for (char& c : library) {
      if (c == 'D' || c == 'd') c = 'E';
    }
    const double rounded = std::nearbyint(std::strtod(library.c_str(), nullptr));
    const int expected =
        rounded >= -32768 && rounded <= 32767 ? static_cast<int>(rounded) : kOverflow;
    if (ValueOf(text) != expected && ++mismatches < 10) ADD_FAILURE() << '"' << text << '"';
  }
  EXPECT_EQ(mismatches, 0);
}

// Any bytes at all: a value or error 6, never anything else.
TEST(NumberParseProperty, AnyTextGivesAValueOrOverflow) {
  std::mt19937_64 rng(0xBAD);
  const std::string alphabet = "0123456789+-.EeDdHhOo& \t\nAFaf,\r\x1a";
  for (int i = 0; i < 200000; ++i) {
    std::string text;
    const int length = static_cast<int>(rng() % 24);
    for (int k = 0; k < length; ++k) {
      text += rng() % 8 == 0 ? static_cast<char>(rng()) : alphabet[rng() % alphabet.size()];
    }
    ValueOf(text);
  }
}

}  // namespace
}  // namespace beluna
