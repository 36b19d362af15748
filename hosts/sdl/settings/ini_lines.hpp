// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The settings file line by line: what each line is (a section, an entry, a
// comment, or damaged) and, for entries, where the value stands in the text,
// so that the reader and the writer see the file alike.
//
// A line is trimmed of blanks (and of a byte order mark at the file's
// start). Empty, it is blank; starting with ';' or '#', a comment; else
// `[name]` heads a section, and `name = value` (or `name : value`, split at
// the first '=' or ':') is an entry. Within a line, a ';' after a blank
// starts a comment that runs to the line's end. Names and values are
// trimmed.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace beluna {

// The longest line read, in bytes without its line end: a settings line
// is short, and a damaged one is quoted in a message.
inline constexpr std::size_t kMaxIniLine = 200;

struct IniLine {
  enum class Kind {
    Blank,      // empty or white space only
    Comment,    // starts with ';' or '#'
    Section,    // [name], then nothing but blanks or a comment
    Entry,      // name = value (or name : value)
    Malformed,  // none of the above
    TooLong,    // longer than kMaxIniLine
    NotText,    // holds a zero byte
  };
  Kind kind = Kind::Blank;
  std::size_t begin = 0;  // offsets in the text: the line without its '\n'
  std::size_t end = 0;
  std::string section;         // Section: its name; Entry: the section it stands in ("" before any)
  std::string name;            // Entry
  std::string value;           // Entry
  std::size_t valueBegin = 0;  // Entry: the value's offsets in the text (an empty value
  std::size_t valueEnd = 0;    // stands right after the '=' or ':')
};

// The lines of `text` in order (line n is element n - 1). A text that ends
// with '\n' has no empty line after it.
std::vector<IniLine> ScanIni(std::string_view text);

}  // namespace beluna
