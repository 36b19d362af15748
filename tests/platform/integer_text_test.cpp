// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The number-to-text form of integers.
#include <gtest/gtest.h>

#include "platform/numbers/number_text.hpp"

namespace beluna {
namespace {

TEST(IntegerText, SignOrBlankThenDigits) {
  const struct {
    std::int64_t value;
    const char* text;
  } cases[] = {{0, " 0"},
               {18, " 18"},
               {-5, "-5"},
               {-32768, "-32768"},
               {32767, " 32767"},
               {2147483647, " 2147483647"},
               {-2147483648LL, "-2147483648"}};
  for (const auto& c : cases) EXPECT_EQ(NumberText(c.value), c.text);
}

}  // namespace
}  // namespace beluna
