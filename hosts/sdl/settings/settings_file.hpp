// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The settings file on disk: read whole within a bound, and replaced whole
// by a new file put in its place in one step (hosts/os/files.hpp).
#pragma once

#include <cstddef>
#include <string>

#include "hosts/os/files.hpp"

namespace beluna {

// A settings file is a page of text; anything larger is not one.
inline constexpr std::size_t kSettingsFileLimit = 64 * 1024;

inline FileRead ReadSettingsFile(const std::string& path, std::string& text,
                                 std::string& problem) {
  return ReadPlainFile(path, kSettingsFileLimit, text, problem);
}

}  // namespace beluna
