// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Saving one setting: the file as it stands, with that one value put in
// place, replaces the old one whole.
#include <cstdio>

#include "hosts/sdl/settings/settings.hpp"
#include "hosts/sdl/settings/settings_edit.hpp"
#include "hosts/sdl/settings/settings_file.hpp"

namespace beluna {

bool SaveSetting(const std::string& path, std::string_view section, std::string_view name,
                 std::string_view value) {
  const std::string what = "[" + std::string(section) + "] " + std::string(name);
  if (path.empty()) {
    std::fprintf(stderr, "beluna: cannot save %s: there is no place for the settings file\n",
                 what.c_str());
    return false;
  }
  std::string text, problem;
  if (ReadSettingsFile(path, text, problem) == FileRead::Failed) {
    std::fprintf(stderr, "beluna: cannot save %s in %s: %s\n", what.c_str(), path.c_str(),
                 problem.c_str());
    return false;
  }
  const std::optional<std::string> edited = WithSetting(std::move(text), section, name, value);
  if (!edited) {
    std::fprintf(stderr, "beluna: cannot save %s = '%.*s' in %s: it would not read back\n",
                 what.c_str(), static_cast<int>(value.size()), value.data(), path.c_str());
    return false;
  }
  if (!ReplaceWholeFile(path, *edited, problem)) {
    std::fprintf(stderr, "beluna: cannot save %s in %s: %s\n", what.c_str(), path.c_str(),
                 problem.c_str());
    return false;
  }
  return true;
}

}  // namespace beluna
