// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The table of open files behind the file operations: file numbers 1 to
// 255, each either free or holding a text reader or a binary file's bytes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/files/files.hpp"
#include "platform/files/text_reader.hpp"
#include "platform/services/errors.hpp"

namespace beluna {

inline constexpr int kHighestFileNumber = 255;
// Binary files are read whole at open, text files kept whole in fields and
// lines; none of the game's files is near this.
inline constexpr std::int64_t kLargestFile = 1 << 20;

struct OpenFileEntry {
  bool open = false;
  FileMode mode = FileMode::TextInput;
  std::string name;
  int fd = -1;  // text input only
  std::int64_t length = 0;
  bool missing = false;  // a binary open of a file that does not exist
  TextReader text;
  std::vector<std::uint8_t> bytes;  // binary only: the whole file
};

// The entry of an open file; error 52 when the number is not open.
OpenFileEntry& OpenEntry(int number, std::uint16_t site);

// The error of an open that the system refused with `systemError` (errno).
ErrorCode OpenFailure(int systemError, FileMode mode);

}  // namespace beluna
