// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// What the file operations need of the operating system: plain files
// opened for reading, read in order or at a position, and what a directory
// allows. Paths are UTF-8. Defined once for each system (posix/, windows/);
// nothing here names one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace beluna::system {

using Handle = std::intptr_t;
inline constexpr Handle kNoFile = -1;

// Why the system refused.
enum class Refusal { None, NotFound, Directory, NotPlain, NoRoom, Denied, Other };

struct Opened {
  Handle handle = kNoFile;
  std::int64_t length = 0;
  Refusal refusal = Refusal::None;
  int error = 0;  // the refusal as errno tells it, for its text (std::strerror)
};

// Opens the plain file at `path` for reading. A directory is Directory,
// anything else (a pipe, a device) NotPlain, and the open never waits for
// one.
Opened OpenPlainFile(const std::string& path);
// Up to `size` bytes from the current position, or from `offset`: the count
// read, 0 at the end, -1 on an error (errno telling which).
std::int64_t Read(Handle file, std::uint8_t* target, std::size_t size);
std::int64_t ReadAt(Handle file, std::uint8_t* target, std::size_t size, std::int64_t offset);
void Close(Handle file);

bool IsPlainFile(const std::string& path);
// What stands in the way of a new file in `directory`: None, Denied (or
// another refusal) or NoRoom.
Refusal CreationRefusal(const std::string& directory);
// True for a name the system keeps for a device in every directory (CON,
// NUL on Windows): such a name is never a data file.
bool IsDeviceName(std::string_view part);

}  // namespace beluna::system
