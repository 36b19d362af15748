// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Splits a settings file into lines for inih and sorts what it returns.
// inih reads one line at a time through ReadLine below, which counts the
// lines (this build of inih does not tell its handler the line), refuses
// lines it cannot take whole, and hands it each line without its leading
// blanks, so that an indented line is an entry of its own rather than the
// continuation of the one before.
#include "hosts/sdl/settings/ini_lines.hpp"

#include <ini.h>

#include <algorithm>
#include <cstring>

namespace beluna {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view TrimLeft(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  return text;
}

std::string_view TrimRight(std::string_view text) {
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

// Where inih's scan from `from` stops: at one of `chars`, at an inline
// comment (';' after white space, never at `from` itself), or at the end.
std::size_t FindCharsOrComment(std::string_view text, std::size_t from, std::string_view chars) {
  bool wasSpace = false;
  for (std::size_t i = from; i < text.size(); ++i) {
    if (chars.find(text[i]) != std::string_view::npos || (wasSpace && text[i] == ';')) return i;
    wasSpace = IsSpace(text[i]);
  }
  return text.size();
}

struct Scan {
  std::string_view text;
  std::size_t next = 0;        // offset of the next line
  std::vector<IniLine> lines;  // the last one is the line inih is reading
  std::vector<std::size_t> contentBegins;  // where each line's text for inih starts
};

// The line as inih sees it: without a byte order mark on line 1, leading
// blanks and the line end.
std::string_view Content(const Scan& scan, std::size_t lineBegin, std::size_t lineEnd,
                         std::size_t& contentBegin) {
  std::string_view content = scan.text.substr(lineBegin, lineEnd - lineBegin);
  if (lineBegin == 0 && content.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
    content.remove_prefix(kByteOrderMark.size());
  }
  const std::string_view trimmed = TrimLeft(content);
  contentBegin = lineEnd - trimmed.size();
  return trimmed;
}

char* ReadLine(char* buffer, int size, void* stream) {
  Scan& scan = *static_cast<Scan*>(stream);
  if (scan.next >= scan.text.size() || size < 1) return nullptr;
  IniLine line;
  line.begin = scan.next;
  line.end = std::min(scan.text.find('\n', scan.next), scan.text.size());
  scan.next = line.end + 1;
  std::size_t contentBegin = 0;
  const std::string_view content = Content(scan, line.begin, line.end, contentBegin);
  buffer[0] = '\0';
  if (content.find('\0') != std::string_view::npos) {
    line.kind = IniLine::Kind::NotText;
  } else if (content.size() >= static_cast<std::size_t>(size)) {
    line.kind = IniLine::Kind::TooLong;
  } else {
    std::memcpy(buffer, content.data(), content.size());
    buffer[content.size()] = '\0';
  }
  scan.lines.push_back(std::move(line));
  scan.contentBegins.push_back(contentBegin);
  return buffer;
}

int OnEntry(void* user, const char* /*section*/, const char* name, const char* value) {
  // A build of inih that takes names without values passes no value: such a
  // line is left to be sorted as malformed.
  if (value == nullptr) return 1;
  Scan& scan = *static_cast<Scan*>(user);
  IniLine& line = scan.lines.back();
  line.kind = IniLine::Kind::Entry;
  line.name = name;
  line.value = value;
  return 1;
}

// Where inih found the value of the entry whose text for inih is `content`
// (starting at `contentBegin` in the file).
void PlaceValue(IniLine& line, std::string_view content, std::size_t contentBegin) {
  const std::size_t separator = FindCharsOrComment(content, 0, "=:");
  const std::size_t start = separator + 1;
  const std::size_t comment = FindCharsOrComment(content, start, "");
  const std::string_view raw = content.substr(start, comment - start);
  const std::string_view right = TrimRight(raw);
  const std::string_view value = TrimLeft(right);
  line.valueBegin = contentBegin + start + (right.size() - value.size());
  line.valueEnd = contentBegin + start + right.size();
}

// Sorts a line inih passed over: blank, comment, section or malformed.
void SortLine(IniLine& line, std::string_view content) {
  content = TrimRight(content);
  if (content.empty()) {
    line.kind = IniLine::Kind::Blank;
  } else if (content.front() == ';' || content.front() == '#') {
    line.kind = IniLine::Kind::Comment;
  } else if (content.front() == '[') {
    const std::size_t close = FindCharsOrComment(content, 1, "]");
    if (close < content.size() && content[close] == ']') {
      line.kind = IniLine::Kind::Section;
      line.section = TrimRight(TrimLeft(content.substr(1, close - 1)));
    } else {
      line.kind = IniLine::Kind::Malformed;
    }
  } else {
    line.kind = IniLine::Kind::Malformed;
  }
}

}  // namespace

std::vector<IniLine> ScanIni(std::string_view text) {
  Scan scan;
  scan.text = text;
  // inih marks the entries; the lines it passes over still say Blank and
  // are sorted below, so its count of damaged lines adds nothing.
  ini_parse_stream(&ReadLine, &scan, &OnEntry, &scan);
  std::string section;
  for (std::size_t i = 0; i < scan.lines.size(); ++i) {
    IniLine& line = scan.lines[i];
    const std::size_t contentBegin = scan.contentBegins[i];
    const std::string_view content = text.substr(contentBegin, line.end - contentBegin);
    if (line.kind == IniLine::Kind::Entry) {
      line.section = section;
      PlaceValue(line, content, contentBegin);
    } else if (line.kind == IniLine::Kind::Blank) {
      SortLine(line, content);
      if (line.kind == IniLine::Kind::Section) section = line.section;
    }
  }
  return std::move(scan.lines);
}

}  // namespace beluna
