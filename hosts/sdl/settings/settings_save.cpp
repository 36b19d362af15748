// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Saving settings: the file as it stands, with the values put in place,
// replaces the old one whole, all of them or none.
#include <cstdio>

#include "hosts/common/messages/printable.hpp"
#include "hosts/sdl/settings/settings.hpp"
#include "hosts/sdl/settings/settings_edit.hpp"
#include "hosts/sdl/settings/settings_file.hpp"

namespace beluna {

std::string SaveSettings(const std::string& path, std::span<const SettingChange> changes) {
  std::string what;
  for (const SettingChange& change : changes) {
    what += (what.empty() ? "[" : " and [") + std::string(change.section) + "]" +
            (change.name.empty() ? "" : " " + std::string(change.name));
  }
  if (path.empty()) {
    const std::string problem = "there is no place for the settings file";
    std::fprintf(stderr, "beluna: cannot save %s: %s\n", what.c_str(), problem.c_str());
    return problem;
  }
  std::string problem;
  const auto edit = [changes](std::string& text, std::string& wrong) {
    for (const SettingChange& change : changes) {
      if (change.name.empty()) {
        ClearSectionInText(text, change.section);
        continue;
      }
      wrong = SetInText(text, change.section, change.name, change.value);
      if (!wrong.empty()) {
        wrong = Printable(change.name) + " = " + Quoted(change.value) + ": " + wrong;
        return false;
      }
    }
    return true;
  };
  if (EditSettingsFile(path, edit, problem)) return {};
  std::fprintf(stderr, "beluna: cannot save %s in %s: %s\n", what.c_str(), Printable(path).c_str(),
               problem.c_str());
  return problem;
}

}  // namespace beluna
