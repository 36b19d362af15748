// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Outside text in messages: every control character a terminal could act
// on escaped, C0 and C1 alike, UTF-8 text and Latin-1 letters left to show,
// and a long value cut at a character's start.
#include "hosts/common/messages/printable.hpp"

#include <gtest/gtest.h>

#include <string>

namespace beluna {
namespace {

using namespace std::string_literals;

TEST(Printable, EscapesEveryControlCharacterAndKeepsText) {
  const struct {
    const char* name;
    std::string text;
    std::string shown;
  } cases[] = {
      {"plain text", "shot 1.png", "shot 1.png"},
      {"the named C0 escapes", "a\tb\nc\rd\x1b[2J", "a\\tb\\nc\\rd\\e[2J"},
      {"other C0 bytes, DEL and a zero byte", "\x01\x07\x7f\0"s, "\\x01\\x07\\x7f\\x00"},
      {"raw C1 bytes outside UTF-8: CSI, OSC, NEL",
       "\x9b"
       "2J\x9d"
       "0;title\x07\x85",
       "\\x9b2J\\x9d0;title\\x07\\x85"},
      {"C1 code points in UTF-8: U+0080, U+009B, U+009F", "\xc2\x80\xc2\x9b\xc2\x9f",
       "\\xc2\\x80\\xc2\\x9b\\xc2\\x9f"},
      {"UTF-8 letters, U+00A0 and U+00FF, stay", "\xc3\xa9t\xc3\xa9 \xc2\xa0\xc3\xbf",
       "\xc3\xa9t\xc3\xa9 \xc2\xa0\xc3\xbf"},
      {"three- and four-byte characters stay", "\xe2\x82\xac \xf0\x9f\x8e\xae",
       "\xe2\x82\xac \xf0\x9f\x8e\xae"},
      {"a continuation byte in the C1 range after its lead stays", "\xe2\x80\x9c", "\xe2\x80\x9c"},
      {"a lead byte cut short leaves the C1 byte after it bare", "\xe2\x9b", "\xe2\\x9b"},
      {"an overlong form of a C1 code point is no UTF-8", "\xc0\x9b", "\xc0\\x9b"},
      {"Latin-1 letters outside UTF-8 stay", "caf\xe9 \xff", "caf\xe9 \xff"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Printable(c.text), c.shown);
  }
  EXPECT_EQ(Quoted("\x9b"), "'\\x9b'");
}

TEST(Printable, ALongValueIsCutAtACharactersStart) {
  EXPECT_EQ(Printable(std::string(kMostShownBytes, 'k')), std::string(kMostShownBytes, 'k'));
  EXPECT_EQ(Printable(std::string(200, 'k')), std::string(120, 'k') + "... (200 bytes)");
  // A two-byte character across the cut goes whole.
  const std::string accented = std::string(119, 'k') + "\xc3\xa9" + "tail";
  EXPECT_EQ(Printable(accented), std::string(119, 'k') + "... (125 bytes)");
}

}  // namespace
}  // namespace beluna
