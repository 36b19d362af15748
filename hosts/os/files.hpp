// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The hosts' own files (settings, shots, records, scripts, sound), named by
// UTF-8 paths on every system.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

namespace beluna {

// std::fopen for a UTF-8 path.
std::FILE* OpenStream(const std::string& path, const char* mode);

enum class FileRead { Missing, Read, Failed };

// Reads the plain file at `path` into `text`; Failed, with the reason in
// `problem`, when it cannot be read, is not a plain file or is larger than
// `limit` bytes. The open never waits for a pipe or a device of that name.
FileRead ReadPlainFile(const std::string& path, std::size_t limit, std::string& text,
                       std::string& problem);

// Writes `bytes` to a new file beside `path` (creating its folder when
// missing), flushes it to the disk and puts it in place of `path` in one
// step (over the file a symbolic link at `path` names), so that a crash at
// any moment leaves the old file or the new one. False, with the reason in
// `problem` and `path` as it was, when any step fails.
bool ReplaceWholeFile(const std::string& path, std::string_view bytes, std::string& problem);

}  // namespace beluna
