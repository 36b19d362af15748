// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The settings file on disk: read whole within a bound, and changed under
// a lock so that two windows saving at once both keep their change, by a
// new file put in its place in one step (hosts/os/small_file.hpp says how
// on each system: links followed, the file's mode, owner, group and hard
// links kept, a read-only file left as it is). These give the messages.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace beluna {

// A settings file is a page of text; anything larger is not one.
inline constexpr std::size_t kSettingsFileLimit = 64 * 1024;

// "larger than 64 KiB, the most a settings file may be"
inline std::string TooLargeForSettings() {
  return "larger than " + std::to_string(kSettingsFileLimit / 1024) +
         " KiB, the most a settings file may be";
}

enum class FileRead { Missing, Read, Failed };

// Reads the plain file at `path` into `text`, as UTF-8 (a UTF-16 file told
// by its byte order mark, text_encoding.hpp); Failed, with the reason in
// `problem`, when it cannot be read, is not a plain file, is larger than
// kSettingsFileLimit or is UTF-16 that is not whole.
FileRead ReadSettingsFile(const std::string& path, std::string& text, std::string& problem);

// Edits the text of a settings file in place: false, with the reason in
// `problem`, to leave the file as it is.
using TextEdit = std::function<bool(std::string& text, std::string& problem)>;

// Changes the file at `path` by `edit`, as above, the edit given the text
// as UTF-8 and the file saved in its own encoding; false, with the reason
// in `problem` and the file as it was, when any step fails (a name the
// system would not write as named, descriptors.hpp's UnwritableName, too).
bool EditSettingsFile(const std::string& path, const TextEdit& edit, std::string& problem);

}  // namespace beluna
