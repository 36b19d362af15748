// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The line scanner of the settings file. Each line is sorted on its own
// (an indented line is never the one before continued); the section an
// entry stands in is the last heading above it.
#include "hosts/sdl/settings/ini_lines.hpp"

#include <algorithm>

namespace beluna {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// A part of the text, by its offsets, so that what is found in it keeps
// its place in the whole file.
struct Span {
  std::size_t begin = 0;
  std::size_t end = 0;
};

class Line {
 public:
  Line(std::string_view text, Span span) : text_(text), span_(span) {}

  std::string_view Text(Span span) const { return text_.substr(span.begin, span.end - span.begin); }

  Span Trimmed(Span span) const {
    while (span.begin < span.end && IsBlank(text_[span.begin])) ++span.begin;
    while (span.end > span.begin && IsBlank(text_[span.end - 1])) --span.end;
    return span;
  }

  // Where a scan from `from` stops: at one of `stops`, at a ';' after a
  // blank (a comment; never at `from` itself), or at the line's end.
  std::size_t Find(std::size_t from, std::string_view stops) const {
    bool afterBlank = false;
    for (std::size_t i = from; i < span_.end; ++i) {
      const char c = text_[i];
      if (stops.find(c) != std::string_view::npos || (afterBlank && c == ';')) return i;
      afterBlank = IsBlank(c);
    }
    return span_.end;
  }

  bool At(std::size_t i, char c) const { return i < span_.end && text_[i] == c; }

 private:
  std::string_view text_;
  Span span_;
};

// `[name]`: a heading when only blanks or a comment follow the ']'.
void SortHeading(const Line& line, Span content, IniLine& out) {
  const std::size_t close = line.Find(content.begin + 1, "]");
  const Span rest = line.Trimmed({std::min(close + 1, content.end), content.end});
  const bool commentAfter = rest.begin > close + 1 && line.At(rest.begin, ';');
  if (!line.At(close, ']') || (rest.begin < rest.end && !commentAfter)) {
    out.kind = IniLine::Kind::Malformed;
    return;
  }
  out.kind = IniLine::Kind::Section;
  out.section = line.Text(line.Trimmed({content.begin + 1, close}));
}

// `name = value` or `name : value`.
void SortEntry(const Line& line, Span content, IniLine& out) {
  const std::size_t separator = line.Find(content.begin, "=:");
  if (!line.At(separator, '=') && !line.At(separator, ':')) {
    out.kind = IniLine::Kind::Malformed;
    return;
  }
  out.kind = IniLine::Kind::Entry;
  out.name = line.Text(line.Trimmed({content.begin, separator}));
  const std::size_t start = separator + 1;
  Span value = line.Trimmed({start, line.Find(start, "")});
  if (value.begin == value.end) value = {start, start};
  out.value = line.Text(value);
  out.valueBegin = value.begin;
  out.valueEnd = value.end;
}

IniLine Sort(std::string_view text, Span span) {
  IniLine out;
  out.begin = span.begin;
  out.end = span.end;
  const std::string_view whole = text.substr(span.begin, span.end - span.begin);
  const std::size_t length = whole.size() - (whole.ends_with('\r') ? 1 : 0);
  if (whole.find('\0') != std::string_view::npos) {
    out.kind = IniLine::Kind::NotText;
    return out;
  }
  if (length > kMaxIniLine) {
    out.kind = IniLine::Kind::TooLong;
    return out;
  }
  if (span.begin == 0 && whole.starts_with(kByteOrderMark)) span.begin += kByteOrderMark.size();
  const Line line(text, span);
  const Span content = line.Trimmed(span);
  if (content.begin == content.end) {
    out.kind = IniLine::Kind::Blank;
  } else if (line.At(content.begin, ';') || line.At(content.begin, '#')) {
    out.kind = IniLine::Kind::Comment;
  } else if (line.At(content.begin, '[')) {
    SortHeading(line, content, out);
  } else {
    SortEntry(line, content, out);
  }
  return out;
}

}  // namespace

std::vector<IniLine> ScanIni(std::string_view text) {
  std::vector<IniLine> lines;
  std::string section;
  for (std::size_t begin = 0; begin < text.size();) {
    const std::size_t end = std::min(text.find('\n', begin), text.size());
    IniLine line = Sort(text, {begin, end});
    if (line.kind == IniLine::Kind::Section) section = line.section;
    if (line.kind == IniLine::Kind::Entry) line.section = section;
    lines.push_back(std::move(line));
    begin = end + 1;
  }
  return lines;
}

}  // namespace beluna
