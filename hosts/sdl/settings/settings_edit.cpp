// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Setting one entry in a settings file's text, found as LoadSettings finds
// it: through ScanIni, names matched without regard to letter case.
#include "hosts/sdl/settings/settings_edit.hpp"

#include <algorithm>
#include <vector>

#include "hosts/sdl/settings/ini_lines.hpp"
#include "hosts/sdl/settings/settings_file.hpp"
#include "platform/services/ascii.hpp"

namespace beluna {
namespace {

using Kind = IniLine::Kind;

// The last line that is `name` in `section` (an entry), or the last heading
// of `section` (when `name` is empty); lines.size() when there is none.
std::size_t FindLast(const std::vector<IniLine>& lines, std::string_view section,
                     std::string_view name) {
  const Kind kind = name.empty() ? Kind::Section : Kind::Entry;
  for (std::size_t i = lines.size(); i-- > 0;) {
    if (lines[i].kind == kind && SameIgnoringCase(lines[i].section, section) &&
        SameIgnoringCase(lines[i].name, name)) {
      return i;
    }
  }
  return lines.size();
}

// The file's own line end, so that added lines match it.
std::string LineEnd(std::string_view text) {
  const std::size_t newline = text.find('\n');
  return newline != std::string_view::npos && newline > 0 && text[newline - 1] == '\r' ? "\r\n"
                                                                                       : "\n";
}

// The line after which a new entry of the section headed on line `header`
// goes: its last line that is neither blank nor a comment, or, when it has
// none, the comments right under its heading (they tell what goes there).
std::size_t LastLineOfSection(const std::vector<IniLine>& lines, std::size_t header) {
  std::size_t last = header;
  for (std::size_t i = header + 1; i < lines.size() && lines[i].kind != Kind::Section; ++i) {
    if (lines[i].kind != Kind::Blank && lines[i].kind != Kind::Comment) last = i;
  }
  if (last == header) {
    while (last + 1 < lines.size() && lines[last + 1].kind == Kind::Comment) ++last;
  }
  return last;
}

std::string Edited(std::string text, std::string_view section, std::string_view name,
                   std::string_view value) {
  const std::vector<IniLine> lines = ScanIni(text);
  const std::size_t entry = FindLast(lines, section, name);
  if (entry < lines.size()) {
    const IniLine& line = lines[entry];
    return text.replace(line.valueBegin, line.valueEnd - line.valueBegin, value);
  }
  const std::string eol = LineEnd(text);
  const std::string newEntry = std::string(name) + " = " + std::string(value) + eol;
  const std::size_t header = FindLast(lines, section, "");
  if (header < lines.size()) {
    const std::size_t after = lines[LastLineOfSection(lines, header)].end;
    if (after < text.size()) return text.insert(after + 1, newEntry);
    return text + eol + newEntry;
  }
  if (!text.empty()) text += text.back() == '\n' ? eol : eol + eol;
  return text + "[" + std::string(section) + "]" + eol + newEntry;
}

}  // namespace

std::string SetInText(std::string& text, std::string_view section, std::string_view name,
                      std::string_view value) {
  if (section.empty() || name.empty()) return "an entry needs a section and a name";
  std::string edited = Edited(text, section, name, value);
  if (edited.size() > kSettingsFileLimit) return "the file would grow " + TooLargeForSettings();
  const std::vector<IniLine> lines = ScanIni(edited);
  const std::size_t entry = FindLast(lines, section, name);
  if (entry == lines.size() || lines[entry].value != value) return "it would not read back";
  text = std::move(edited);
  return "";
}

void ClearSectionInText(std::string& text, std::string_view section) {
  const std::vector<IniLine> lines = ScanIni(text);
  // From the last line back, so that the earlier lines keep their places.
  for (std::size_t i = lines.size(); i-- > 0;) {
    const IniLine& line = lines[i];
    if (line.kind != Kind::Entry || !SameIgnoringCase(line.section, section)) continue;
    text.erase(line.begin, std::min(text.size(), line.end + 1) - line.begin);
  }
}

}  // namespace beluna
