// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// A settings file's text in its encodings: UTF-8 as it is, UTF-16 of
// either byte order by its mark, every code point there and back, and
// UTF-16 that is not whole refused rather than read in part.
#include "hosts/sdl/settings/text_encoding.hpp"

#include <gtest/gtest.h>

#include <string>

namespace beluna {
namespace {

using namespace std::string_literals;

TEST(TextEncoding, ReadsUtf8AndUtf16ByTheirMarkAndWritesThemBack) {
  const struct {
    const char* name;
    std::string bytes;
    TextEncoding encoding;
    std::string text;
  } cases[] = {
      {"UTF-8", "[sound]\nvolume = 40\n", TextEncoding::Utf8, "[sound]\nvolume = 40\n"},
      {"UTF-8 with its mark", "\xEF\xBB\xBF[a]\n", TextEncoding::Utf8, "\xEF\xBB\xBF[a]\n"},
      {"empty", "", TextEncoding::Utf8, ""},
      {"UTF-16 LE", "\xFF\xFE[\0a\0]\0\r\0\n\0"s, TextEncoding::Utf16Le, "[a]\r\n"},
      {"UTF-16 BE", "\xFE\xFF\0[\0a\0]\0\n"s, TextEncoding::Utf16Be, "[a]\n"},
      {"UTF-16 LE, its mark alone", "\xFF\xFE", TextEncoding::Utf16Le, ""},
      {"two, three and four bytes of UTF-8", "\xFF\xFE\xE4\0\xAC\x20\x3D\xD8\x00\xDE"s,
       TextEncoding::Utf16Le, "\u00e4\u20ac\U0001F600"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TextEncoding encoding = TextEncoding::Utf8;
    std::string text, problem, bytes;
    ASSERT_TRUE(DecodeText(c.bytes, encoding, text, problem)) << problem;
    EXPECT_EQ(encoding, c.encoding);
    EXPECT_EQ(text, c.text);
    ASSERT_TRUE(EncodeText(text, encoding, bytes, problem)) << problem;
    EXPECT_EQ(bytes, c.bytes);
  }
}

TEST(TextEncoding, RefusesUtf16ThatIsNotWholeAndTextUtf16CannotSay) {
  for (const std::string& bytes :
       {"\xFF\xFE[\0a"s, "\xFF\xFE\x3D\xD8[\0"s, "\xFE\xFF\xDE\x00"s, "\xFF\xFE\x3D\xD8"s}) {
    TextEncoding encoding = TextEncoding::Utf8;
    std::string text, problem;
    EXPECT_FALSE(DecodeText(bytes, encoding, text, problem)) << text;
    EXPECT_EQ(problem.rfind("a UTF-16 file (its byte order mark says so) ", 0), 0u) << problem;
  }
  for (const std::string& text :
       {"\xC3"s, "a\x80"s, "\xC0\xAF"s, "\xED\xA0\x80"s, "\xF4\x90\x80\x80"s}) {
    std::string bytes, problem;
    EXPECT_FALSE(EncodeText(text, TextEncoding::Utf16Le, bytes, problem));
    EXPECT_NE(problem.find("which UTF-16 cannot say"), std::string::npos) << problem;
  }
}

}  // namespace
}  // namespace beluna
