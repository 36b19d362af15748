// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Key strings and the 15-key type-ahead buffer.
#include "platform/services/keyboard.hpp"

#include <gtest/gtest.h>

namespace beluna {
namespace {

using std::string_literals::operator""s;

TEST(Keyboard, KeysComeOutOldestFirstThenEmpty) {
  KeyBuffer keys;
  keys.Push("a");
  keys.Push(ExtendedKey(scan::kUp));
  keys.Push("\x1b");
  EXPECT_EQ(keys.Pop(), "a");
  EXPECT_EQ(keys.Pop(), "\0H"s);
  EXPECT_EQ(keys.Pop(), "\x1b");
  EXPECT_EQ(keys.Pop(), "");
  EXPECT_EQ(keys.Pop(), "");
}

TEST(Keyboard, SixteenthKeyIsLost) {
  KeyBuffer keys;
  for (int i = 0; i < 15; ++i) EXPECT_TRUE(keys.Push(std::string(1, static_cast<char>('a' + i))));
  EXPECT_FALSE(keys.Push("z"));
  for (int i = 0; i < 15; ++i) EXPECT_EQ(keys.Pop(), std::string(1, static_cast<char>('a' + i)));
  EXPECT_TRUE(keys.Empty());
  // Room again once keys were taken, also across the ring's wrap.
  EXPECT_TRUE(keys.Push("z"));
  EXPECT_EQ(keys.Pop(), "z");
}

}  // namespace
}  // namespace beluna
