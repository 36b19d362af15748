// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The game's own real-number results as one table: texts of reals and
// integers, colour scaling, loading-bar ratios, clock and random values, and
// the free-memory figure. Both test programs run it, so both builds are
// shown to print and round the same.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/numbers/number_text.hpp"
#include "platform/numbers/real.hpp"
#include "platform/services/clock.hpp"
#include "platform/services/services.hpp"

namespace beluna {
namespace {

// A colour component scaled as the intro fade does: the product of the
// component and the single factor formed exactly in double precision, then
// rounded to the nearest integer, ties to even.
std::string Scaled(int component, Single factor) {
  return NumberText((Double::FromInt(component) * factor.ToDouble()).RoundToInt());
}

// The fade factor of step n: n / 10 held as a single.
Single FadeFactor(int step) { return Single::FromInt(step) / Single::FromInt(10); }

// A loading-bar figure: an integer product divided by the single 30, rounded.
std::string BarFigure(int product) {
  return NumberText((Single::FromInt(product) / Single::FromInt(30)).RoundToInt());
}

struct Example {
  const char* what;
  std::string text;
  const char* expected;
};

TEST(RealExamples, GameFiguresPrintTheSameInBothBuilds) {
  const Example examples[] = {
      {"single 312.5", NumberText(Single::Quotient(625, 2)), " 312.5"},
      {"single 0.25", NumberText(Single::Quotient(1, 4)), " .25"},
      {"single 300", NumberText(Single::FromInt(300)), " 300"},
      {"single ten million", NumberText(Single::FromInt(10000000)), " 1E+07"},
      {"double 1024 / 1024", NumberText(Double::FromInt(1024) / Double::FromInt(1024)), " 1"},
      {"integer 0", NumberText(std::int64_t{0}), " 0"},
      {"integer 18", NumberText(std::int64_t{18}), " 18"},
      {"integer -5", NumberText(std::int64_t{-5}), "-5"},
      {"integer -32768", NumberText(std::int64_t{-32768}), "-32768"},
      {"5 x 0.5", Scaled(5, Single::Quotient(1, 2)), " 2"},
      {"7 x 0.5", Scaled(7, Single::Quotient(1, 2)), " 4"},
      {"63 x 0.5", Scaled(63, Single::Quotient(1, 2)), " 32"},
      {"5 x single 0.1", Scaled(5, FadeFactor(1)), " 1"},
      {"4 x single 0.1", Scaled(4, FadeFactor(1)), " 0"},
      {"1 at fade step 5", Scaled(1, FadeFactor(5)), " 0"},
      {"3 at fade step 5", Scaled(3, FadeFactor(5)), " 2"},
      {"63 at fade step 10", Scaled(63, FadeFactor(10)), " 63"},
      {"63 x 0", Scaled(63, Single()), " 0"},
      {"bar width at step 9", BarFigure(9 * 266), " 80"},
      {"bar width at step 29", BarFigure(29 * 266), " 257"},
      {"percent at step 1", BarFigure(1 * 100), " 3"},
      {"percent at step 2", BarFigure(2 * 100), " 7"},
      {"percent at step 29", BarFigure(29 * 100), " 97"},
      {"clock at 01:00:00.50", NumberText(Single::Quotient(360050, 100)), " 3600.5"},
      {"clock just before midnight", NumberText(ClockValueAt(kTicksPerDay - 1)), " 86399.79"},
      {"first random after seed 0", NumberText(Single::Quotient(12820163, 16777216)), " .7641413"},
      {"free memory in kilobytes", NumberText(Double::FromInt(339472) / Double::FromInt(1024)),
       " 331.515625"},
      {"double 0.1", NumberText(Double::Quotient(1, 10)), " .1"},
      {"single 0.1 widened", NumberText(FadeFactor(1).ToDouble()), " .1000000014901161"},
  };
  for (const Example& e : examples) EXPECT_EQ(e.text, e.expected) << e.what;
}

// The seed takes bits 32 to 63 of the widened clock value.
TEST(RealExamples, SeedFromTheWidenedClockValue) {
  ResetServices();
  SeedRandom(Single::Quotient(360050, 100).ToDouble());
  EXPECT_EQ(RandomSeed(), 6401024u);
  EXPECT_EQ(NextRandom(), Single::Quotient(5151427, 16777216));
  ResetServices();
  SeedRandom(Single().ToDouble());
  EXPECT_EQ(NextRandom(), Single::Quotient(12820163, 16777216));
  EXPECT_EQ(NextRandom(), Single::Quotient(6000250, 16777216));
  EXPECT_EQ(NextRandom(), Single::Quotient(1792853, 16777216));
  ResetServices();
}

}  // namespace
}  // namespace beluna
