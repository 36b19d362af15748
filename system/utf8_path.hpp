// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// How a UTF-8 name becomes a path the system takes, and back: names are
// UTF-8 strings everywhere, and std::filesystem's paths take and give them
// as UTF-8 on every system (a plain string would be the system's code page
// on Windows).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace beluna::system {

inline std::filesystem::path PathFromUtf8(std::string_view utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

inline std::string Utf8(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

}  // namespace beluna::system
