// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Where the settings file lives: the XDG config directory.
#include <cstdlib>
#include <filesystem>

#include "hosts/sdl/settings/settings.hpp"

namespace beluna {

std::string SettingsPath() {
  namespace fs = std::filesystem;
  fs::path config;
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  const char* home = std::getenv("HOME");
  // A relative XDG_CONFIG_HOME is to be ignored, as the XDG rules say.
  if (xdg != nullptr && xdg[0] == '/') {
    config = xdg;
  } else if (home != nullptr && home[0] != '\0') {
    config = fs::path(home) / ".config";
  } else {
    return "";
  }
  return (config / "beluna" / "settings.ini").string();
}

}  // namespace beluna
