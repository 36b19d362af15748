// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Streams on a POSIX system, whose paths are bytes, and over descriptors.
#include "hosts/os/files.hpp"

#include <unistd.h>

#include <cerrno>

namespace beluna {

std::FILE* OpenStream(const std::string& path, const char* mode) {
  return std::fopen(path.c_str(), mode);
}

std::FILE* StreamOver(int fd, const char* mode) {
  std::FILE* stream = ::fdopen(fd, mode);
  if (stream == nullptr) {
    const int reason = errno;
    ::close(fd);
    errno = reason;
  }
  return stream;
}

}  // namespace beluna
