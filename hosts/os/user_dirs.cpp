// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Reading an assignment of user-dirs.dirs a line at a time.
#include "hosts/os/user_dirs.hpp"

namespace beluna {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

void SkipBlanks(std::string_view& line) {
  while (!line.empty() && IsBlank(line.front())) line.remove_prefix(1);
}

// The folder the line `line` gives to `name`, or "" when it gives none.
std::string Assigned(std::string_view line, std::string_view name, std::string_view home) {
  SkipBlanks(line);
  if (!line.starts_with(name)) return {};
  line.remove_prefix(name.size());
  SkipBlanks(line);
  if (!line.starts_with('=')) return {};
  line.remove_prefix(1);
  SkipBlanks(line);
  if (!line.starts_with('"')) return {};
  line.remove_prefix(1);
  std::string folder;
  constexpr std::string_view kHome = "$HOME";
  if (line.starts_with(kHome) &&
      (line.size() == kHome.size() || line[kHome.size()] == '/' || line[kHome.size()] == '"')) {
    if (home.empty()) return {};
    folder = home;
    line.remove_prefix(kHome.size());
  } else if (!line.starts_with('/')) {
    return {};
  }
  for (std::size_t i = 0; i < line.size(); ++i) {
    char c = line[i];
    if (c == '"') return folder;
    if (c == '\\' && i + 1 < line.size()) c = line[++i];
    if (c == '\0') return {};
    folder += c;
  }
  return {};  // no closing quote
}

}  // namespace

std::string UserDirsFolder(std::string_view text, std::string_view name, std::string_view home) {
  std::string folder;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (std::string assigned = Assigned(line, name, home); !assigned.empty()) {
      folder = std::move(assigned);
    }
  }
  return folder;
}

}  // namespace beluna
