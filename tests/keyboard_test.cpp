// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Key strings, the 15-key type-ahead buffer and replay key names.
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

TEST(Keyboard, ReplayKeyNames) {
  const struct {
    const char* name;
    std::string key;
  } cases[] = {
      {"esc", "\x1b"},     {"enter", "\r"},     {"space", " "},      {"up", "\0H"s},
      {"down", "\0P"s},    {"left", "\0K"s},    {"right", "\0M"s},   {"f10", "\0D"s},
      {"1", "1"},          {"a", "a"},          {"A", "A"},          {"ESC", "\x1b"},
      {"Space", " "},      {"F10", "\0D"s},     {"char:9", "\t"},   {"CHAR:255", "\xff"},
      {"scan:59", "\0;"s}, {"scan:134", "\0\x86"s}, {"scan:0", "\0\0"s},
  };
  for (const auto& c : cases) {
    auto key = KeyFromName(c.name);
    ASSERT_TRUE(key.has_value()) << c.name;
    EXPECT_EQ(*key, c.key) << c.name;
  }
  for (const char* bad : {"", "f11", "ab", " ", "escape", "char:0", "char:256", "char:", "scan:1x",
                          "char:0009"}) {
    EXPECT_FALSE(KeyFromName(bad)) << bad;
  }
}

// Every key string a window can give has a name that reads back as it.
TEST(Keyboard, EveryKeyStringHasAName) {
  for (int code = 1; code < 256; ++code) {
    const std::string key(1, static_cast<char>(code));
    EXPECT_EQ(KeyFromName(KeyName(key)), key) << code;
  }
  for (int code = 0; code < 256; ++code) {
    const std::string key = ExtendedKey(static_cast<char>(code));
    EXPECT_EQ(KeyFromName(KeyName(key)), key) << code;
  }
  EXPECT_EQ(KeyName(" "), "space");
  EXPECT_EQ(KeyName("\0P"s), "down");
  EXPECT_EQ(KeyName("a"), "a");
}

}  // namespace
}  // namespace beluna
