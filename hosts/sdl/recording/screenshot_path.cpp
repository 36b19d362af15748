// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The pictures directory and screenshot names.
#include "hosts/sdl/recording/screenshot_path.hpp"

#include <ctime>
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

std::string ConfigDirectory() {
  const std::string xdg = Environment("XDG_CONFIG_HOME");
  return !xdg.empty() && xdg.front() == '/' ? xdg : Home() + "/.config";
}

// XDG_PICTURES_DIR="$HOME/Pictures" in user-dirs.dirs, with $HOME expanded.
std::string FromUserDirs() {
  std::ifstream file(ConfigDirectory() + "/user-dirs.dirs");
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

std::string PicturesDirectory() {
  const std::string configured = FromUserDirs();
  return configured.empty() ? Home() + "/Pictures" : configured;
}

std::string NewScreenshotPath(const std::string& directory, std::string& error) {
  std::error_code failure;
  fs::create_directories(directory, failure);
  if (failure) {
    error = "cannot make the pictures directory " + directory + ": " + failure.message();
    return {};
  }
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "beluna-%Y-%m-%d-%H%M%S", &local);
  for (int n = 1;; ++n) {
    const std::string name = std::string(stamp) + (n == 1 ? "" : "-" + std::to_string(n)) + ".png";
    const fs::path path = fs::path(directory) / name;
    if (!fs::exists(path, failure)) return path.string();
  }
}

}  // namespace beluna
