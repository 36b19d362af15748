// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Streams on Windows, opened through the wide-character API.
#include "hosts/os/files.hpp"

#include "hosts/os/windows/wide.hpp"

namespace beluna {

std::FILE* OpenStream(const std::string& path, const char* mode) {
  return _wfopen(windows::Wide(path).c_str(), windows::Wide(mode).c_str());
}

}  // namespace beluna
