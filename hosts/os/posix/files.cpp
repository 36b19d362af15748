// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Streams on a POSIX system, whose paths are bytes.
#include "hosts/os/files.hpp"

namespace beluna {

std::FILE* OpenStream(const std::string& path, const char* mode) {
  return std::fopen(path.c_str(), mode);
}

}  // namespace beluna
