// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The settings file line by line: what each line is (a section, an entry, a
// comment, or damaged) and, for entries, where the value stands in the text,
// so that the reader and the writer see the file alike. Entries are split
// by inih; the lines it passes over are sorted here.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace beluna {

struct IniLine {
  enum class Kind {
    Blank,      // empty or white space only
    Comment,    // starts with ';' or '#'
    Section,    // [name]
    Entry,      // name = value (or name : value)
    Malformed,  // none of the above
    TooLong,    // longer than inih reads in one line
    NotText,    // holds a zero byte
  };
  Kind kind = Kind::Blank;
  std::size_t begin = 0;  // offsets in the text: the line without its '\n'
  std::size_t end = 0;
  std::string section;  // Section: its name; Entry: the section it stands in ("" before any)
  std::string name;     // Entry
  std::string value;    // Entry
  std::size_t valueBegin = 0;  // Entry: the value's offsets in the text
  std::size_t valueEnd = 0;
};

// The lines of `text` in order (line n is element n - 1). A text that ends
// with '\n' has no empty line after it.
std::vector<IniLine> ScanIni(std::string_view text);

}  // namespace beluna
