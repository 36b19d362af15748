// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The settings file on disk: read whole within a bound, and replaced whole
// by a new file renamed over it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace beluna {

// A settings file is a page of text; anything larger is not one.
inline constexpr std::size_t kSettingsFileLimit = 64 * 1024;

enum class FileRead { Missing, Read, Failed };

// Reads the plain file at `path` into `text`; Failed, with the reason in
// `problem`, when it cannot be read, is not a plain file or is larger than
// kSettingsFileLimit.
FileRead ReadSettingsFile(const std::string& path, std::string& text, std::string& problem);

// Writes `bytes` to a new file beside `path` (creating its directory when
// missing), flushes it to the disk and renames it over `path` (over the
// file a symbolic link at `path` names). False, with the reason in
// `problem` and `path` as it was, when any step fails.
bool ReplaceFile(const std::string& path, std::string_view bytes, std::string& problem);

}  // namespace beluna
