// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The pictures directory and screenshot names.
#include "hosts/sdl/recording/screenshot_path.hpp"

#include <ctime>
#include <filesystem>
#include <system_error>

#include "hosts/os/local_time.hpp"
#include "platform/files/utf8_path.hpp"

namespace beluna {
namespace {

namespace fs = std::filesystem;

}  // namespace

std::string NewScreenshotPath(const std::string& directory, std::string& error) {
  std::error_code failure;
  fs::create_directories(PathFromUtf8(directory), failure);
  if (failure) {
    error = "cannot make the pictures directory " + directory + ": " + failure.message();
    return {};
  }
  const std::time_t now = std::time(nullptr);
  const std::tm local = LocalTime(now);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "beluna-%Y-%m-%d-%H%M%S", &local);
  for (int n = 1;; ++n) {
    const std::string name = std::string(stamp) + (n == 1 ? "" : "-" + std::to_string(n)) + ".png";
    const fs::path path = PathFromUtf8(directory) / name;
    if (!fs::exists(path, failure)) return Utf8(path);
  }
}

}  // namespace beluna
