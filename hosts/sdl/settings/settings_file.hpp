// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The settings file on disk: read whole within a bound, and changed under
// a lock so that two windows saving at once both keep their change.
//
// A change follows symbolic links to the file they name (a missing file
// there is made, the links stay links) and, holding a lock on that file's
// folder, reads the file, edits its text and writes it back. The new text
// goes into a new file beside it, with the old one's mode, owner and group
// (a new file's mode as the umask says), flushed to the disk and renamed
// over it, so that a crash or a full disk at any moment leaves the old file
// or the new one whole; where a new file could not carry the old one's
// owner or group, or the file has further hard links, the text is written
// into the file itself instead. A file without write permission is left as
// it is. A new file a killed save left behind is removed by the next save.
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

// Reads the plain file at `path` into `text`; Failed, with the reason in
// `problem`, when it cannot be read, is not a plain file or is larger than
// kSettingsFileLimit.
FileRead ReadSettingsFile(const std::string& path, std::string& text, std::string& problem);

// Edits the text of a settings file in place: false, with the reason in
// `problem`, to leave the file as it is.
using TextEdit = std::function<bool(std::string& text, std::string& problem)>;

// Changes the file at `path` by `edit`, as above; false, with the reason in
// `problem` and the file as it was, when any step fails.
bool EditSettingsFile(const std::string& path, const TextEdit& edit, std::string& problem);

}  // namespace beluna
