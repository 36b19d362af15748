// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The pictures directory, and screenshot files made new.
#include "hosts/sdl/recording/screenshot_file.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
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

std::string ScreenshotStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "beluna-%Y-%m-%d-%H%M%S", &local);
  return stamp;
}

ShotScale ScreenshotScale(Aspect aspect) {
  return ShotScale{5, aspect == Aspect::FourThree ? 6 : 5};
}

NewFile CreateScreenshotFile(const std::string& directory, const std::string& stamp,
                             std::string& error) {
  std::error_code failure;
  fs::create_directories(directory, failure);
  if (failure) {
    error = "the folder cannot be made: " + failure.message();
    return {};
  }
  // The suffixes tried before giving up: far more than shots in a second.
  constexpr int kMostSuffixes = 1000;
  for (int n = 1; n <= kMostSuffixes; ++n) {
    NewFile file;
    file.path =
        (fs::path(directory) / (stamp + (n == 1 ? "" : "-" + std::to_string(n)) + ".png")).string();
    // O_EXCL fails on any name already there, a symbolic link included.
    file.fd = ::open(file.path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (file.fd >= 0) return file;
    if (errno != EEXIST) {
      error = std::strerror(errno);
      return {};
    }
  }
  error = "every name of this second is taken";
  return {};
}

bool WriteScreenshot(NewFile& file, const Screen& screen, ShotScale scale, std::string& error) {
  const bool written = WritePngFile(file.fd, screen, scale, kShotDeflateLevel, error);
  file.fd = -1;
  // A picture half written is no screenshot.
  if (!written) ::unlink(file.path.c_str());
  return written;
}

}  // namespace beluna
