// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Reading the settings file: every entry that is taken sets its setting;
// every other line that is not blank, a comment or a known section is named
// on standard error as it comes, and its setting keeps its default. The
// entries under a section the settings do not have are passed over, the
// section named once at its heading.
#include <cstdio>

#include "hosts/common/messages/printable.hpp"
#include "hosts/sdl/settings/ini_lines.hpp"
#include "hosts/sdl/settings/settings.hpp"
#include "hosts/sdl/settings/settings_entries.hpp"
#include "hosts/sdl/settings/settings_file.hpp"

namespace beluna {
namespace {

// What is wrong with a line, or "" when nothing is.
std::string Problem(const IniLine& line, Settings& settings, KeyNameCheck isKeyName) {
  switch (line.kind) {
    case IniLine::Kind::Blank:
    case IniLine::Kind::Comment: return "";
    case IniLine::Kind::Section:
      return KnownSection(line.section) ? "" : UnknownSection(line.section);
    case IniLine::Kind::Entry:
      if (!line.section.empty() && !KnownSection(line.section)) return "";
      return ApplyEntry(settings, line.section, line.name, line.value, isKeyName);
    case IniLine::Kind::Malformed: return "neither a [section] nor a 'name = value' entry";
    case IniLine::Kind::TooLong: return "the line is too long to be read";
    case IniLine::Kind::NotText: return "the line is not text (it holds a zero byte)";
  }
  return "";
}

}  // namespace

Settings LoadSettings(const std::string& path, KeyNameCheck isKeyName, SettingsRead* read) {
  Settings settings;
  SettingsRead unused;
  SettingsRead& told = read ? *read : unused;
  if (path.empty()) return settings;
  const std::string shown = Printable(path);
  std::string text, problem;
  switch (ReadSettingsFile(path, text, problem)) {
    case FileRead::Missing: told.missing = true; return settings;
    case FileRead::Failed:
      std::fprintf(stderr, "beluna: %s: %s; the settings are the defaults\n", shown.c_str(),
                   problem.c_str());
      told.unreadable = true;
      told.problems.push_back(problem + "; the settings are the defaults");
      return settings;
    case FileRead::Read: break;
  }
  const std::vector<IniLine> lines = ScanIni(text);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string wrong = Problem(lines[i], settings, isKeyName);
    if (wrong.empty()) continue;
    std::fprintf(stderr, "beluna: %s:%zu: %s\n", shown.c_str(), i + 1, wrong.c_str());
    told.problems.push_back("line " + std::to_string(i + 1) + ": " + wrong);
  }
  return settings;
}

}  // namespace beluna
