// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The player's folders by the XDG rules, and the program's own from /proc.
#include "hosts/os/places.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <system_error>

namespace beluna {
namespace {

namespace fs = std::filesystem;

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

std::string Home() { return Environment("HOME"); }

// $XDG_CONFIG_HOME, or ~/.config; a relative XDG_CONFIG_HOME is ignored, as
// the XDG rules say. "" when neither is set.
std::string ConfigFolder() {
  const std::string xdg = Environment("XDG_CONFIG_HOME");
  if (!xdg.empty() && xdg.front() == '/') return xdg;
  const std::string home = Home();
  return home.empty() ? "" : home + "/.config";
}

// XDG_PICTURES_DIR="$HOME/Pictures" in user-dirs.dirs, with $HOME expanded.
std::string FromUserDirs() {
  const std::string config = ConfigFolder();
  if (config.empty()) return {};
  std::ifstream file(config + "/user-dirs.dirs");
  constexpr std::string_view kKey = "XDG_PICTURES_DIR=\"";
  for (std::string line; std::getline(file, line);) {
    if (line.rfind(kKey, 0) != 0 || line.size() < kKey.size() + 1 || line.back() != '"') continue;
    std::string value = line.substr(kKey.size(), line.size() - kKey.size() - 1);
    if (value.rfind("$HOME", 0) == 0) value = Home() + value.substr(5);
    if (!value.empty() && value.front() == '/') return value;
  }
  return {};
}

}  // namespace

std::string ProgramFolder() {
  std::error_code error;
  const fs::path self = fs::read_symlink("/proc/self/exe", error);
  return error ? "" : self.parent_path().string();
}

SettingsPlace SettingsFilePlace() {
  const std::string config = ConfigFolder();
  return {config.empty() ? "" : (fs::path(config) / "beluna" / "settings.ini").string(),
          "from $XDG_CONFIG_HOME/beluna or else ~/.config/beluna",
          "none (neither XDG_CONFIG_HOME nor HOME is set)"};
}

std::string PicturesFolder() {
  const std::string configured = FromUserDirs();
  return configured.empty() ? Home() + "/Pictures" : configured;
}

}  // namespace beluna
