// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Reading the settings file: every entry that is taken sets its setting;
// every other line that is not blank, a comment or a section is named on
// standard error, and its setting keeps its default.
#include <cstdio>

#include "hosts/sdl/settings/ini_lines.hpp"
#include "hosts/sdl/settings/settings.hpp"
#include "hosts/sdl/settings/settings_entries.hpp"
#include "hosts/sdl/settings/settings_file.hpp"

namespace beluna {
namespace {

// What is wrong with a line, or "" when nothing is.
std::string Problem(const IniLine& line, int number, Settings& settings) {
  switch (line.kind) {
    case IniLine::Kind::Blank:
    case IniLine::Kind::Comment:
    case IniLine::Kind::Section:
      return "";
    case IniLine::Kind::Entry:
      return ApplyEntry(settings, line.section, line.name, line.value, number);
    case IniLine::Kind::Malformed:
      return "neither a [section] nor a 'name = value' entry";
    case IniLine::Kind::TooLong:
      return "the line is too long to be read";
    case IniLine::Kind::NotText:
      return "the line is not text (it holds a zero byte)";
  }
  return "";
}

}  // namespace

Settings LoadSettings(const std::string& path) {
  Settings settings;
  if (path.empty()) return settings;
  std::string text, problem;
  switch (ReadSettingsFile(path, text, problem)) {
    case FileRead::Missing:
      return settings;
    case FileRead::Failed:
      std::fprintf(stderr, "beluna: %s: %s; the settings are the defaults\n", path.c_str(),
                   problem.c_str());
      return settings;
    case FileRead::Read:
      break;
  }
  const std::vector<IniLine> lines = ScanIni(text);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int number = static_cast<int>(i) + 1;
    const std::string wrong = Problem(lines[i], number, settings);
    if (!wrong.empty()) std::fprintf(stderr, "beluna: %s:%d: %s\n", path.c_str(), number, wrong.c_str());
  }
  return settings;
}

}  // namespace beluna
