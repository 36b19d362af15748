// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The names of key strings in scripts, records and settings.
#include "hosts/common/keys/key_names.hpp"

#include <gtest/gtest.h>

#include "platform/services/keyboard.hpp"

namespace beluna {
namespace {

using std::string_literals::operator""s;

TEST(KeyNames, ReplayKeyNames) {
  const struct {
    const char* name;
    std::string key;
  } cases[] = {
      {"esc", "\x1b"},      {"enter", "\r"},     {"space", " "},
      {"up", "\0H"s},       {"down", "\0P"s},    {"left", "\0K"s},
      {"right", "\0M"s},    {"f10", "\0D"s},     {"1", "1"},
      {"a", "a"},           {"A", "A"},          {"ESC", "\x1b"},
      {"Space", " "},       {"F10", "\0D"s},     {"char:9", "\t"},
      {"CHAR:255", "\xff"}, {"scan:59", "\0;"s}, {"scan:134", "\0\x86"s},
      {"scan:0", "\0\0"s},
  };
  for (const auto& c : cases) {
    auto key = KeyFromName(c.name);
    ASSERT_TRUE(key.has_value()) << c.name;
    EXPECT_EQ(*key, c.key) << c.name;
  }
  for (const char* bad :
       {"", "f11", "ab", " ", "escape", "char:0", "char:256", "char:", "scan:1x", "char:0009"}) {
    EXPECT_FALSE(KeyFromName(bad)) << bad;
  }
}

// Every key string a window can give has a name that reads back as it.
TEST(KeyNames, EveryKeyStringHasAName) {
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
