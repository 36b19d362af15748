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
      {"Space", " "},      {"F10", "\0D"s},
  };
  for (const auto& c : cases) {
    auto key = KeyFromName(c.name);
    ASSERT_TRUE(key.has_value()) << c.name;
    EXPECT_EQ(*key, c.key) << c.name;
  }
  for (const char* bad : {"", "f11", "ab", " ", "escape"}) EXPECT_FALSE(KeyFromName(bad)) << bad;
}

}  // namespace
}  // namespace beluna
