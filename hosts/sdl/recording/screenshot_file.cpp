// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The pictures directory, and screenshot files made new.
#include "hosts/sdl/recording/screenshot_file.hpp"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "hosts/os/descriptors.hpp"
#include "hosts/os/local_time.hpp"
#include "hosts/os/places.hpp"
#include "system/utf8_path.hpp"

namespace beluna {

namespace fs = std::filesystem;

std::string ScreenshotStamp() {
  const std::time_t now = std::time(nullptr);
  const std::tm local = LocalTime(now);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "beluna-%Y-%m-%d-%H%M%S", &local);
  return stamp;
}

ShotScale ScreenshotScale(Aspect aspect) {
  return ShotScale{5, aspect == Aspect::FourThree ? 6 : 5};
}

NewFile CreateScreenshotFile(const std::string& directory, const std::string& stamp,
                             std::string& error) {
  if (directory.empty()) {
    error = std::string("there is no pictures folder: ") + kNoPicturesFolder;
    return {};
  }
  if (error = UnwritableName(directory); !error.empty()) return {};
  std::error_code failure;
  fs::create_directories(system::PathFromUtf8(directory), failure);
  if (failure) {
    error = "the folder cannot be made: " + failure.message();
    return {};
  }
  // The suffixes tried before giving up: far more than shots in a second.
  constexpr int kMostSuffixes = 1000;
  for (int n = 1; n <= kMostSuffixes; ++n) {
    NewFile file;
    file.path = system::Utf8(system::PathFromUtf8(directory) /
                             (stamp + (n == 1 ? "" : "-" + std::to_string(n)) + ".png"));
    file.fd = CreateNewFile(file.path);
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
  if (!written) RemoveFile(file.path);
  return written;
}

}  // namespace beluna
