// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Streams on Windows, opened through the wide-character API or made over a
// C runtime descriptor.
#include "hosts/os/files.hpp"

#include <io.h>

#include <cerrno>

#include "system/windows/wide.hpp"

namespace beluna {

std::FILE* OpenStream(const std::string& path, const char* mode) {
  return _wfopen(system::Wide(path).c_str(), system::Wide(mode).c_str());
}

std::FILE* StreamOver(int fd, const char* mode) {
  std::FILE* stream = _fdopen(fd, mode);
  if (stream == nullptr) {
    const int reason = errno;
    _close(fd);
    errno = reason;
  }
  return stream;
}

}  // namespace beluna
