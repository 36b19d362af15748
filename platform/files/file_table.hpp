// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The table of open files behind the file operations: file numbers 1 to
// 255, each either free or holding an open file, read through a text reader
// or at explicit positions. Nothing holds a whole file, so a file of any
// size is read as far as the game reads it.
#pragma once

#include <cstdint>
#include <string>

#include "platform/files/files.hpp"
#include "platform/files/text_reader.hpp"
#include "platform/services/errors.hpp"
#include "system/system_files.hpp"

namespace beluna {

inline constexpr int kHighestFileNumber = 255;

struct OpenFileEntry {
  bool open = false;
  FileMode mode = FileMode::TextInput;
  std::string name;
  system::Handle file = system::kNoFile;  // none for a binary open of a missing file
  std::int64_t length = 0;                // at open
  bool missing = false;                   // a binary open of a file that does not exist
  TextReader text;                        // text input only
};

// The entry of an open file; error 52 when the number is not open.
OpenFileEntry& OpenEntry(int number, std::uint16_t site);

// The error of an open that the system refused.
ErrorCode OpenFailure(system::Refusal refusal, FileMode mode);

}  // namespace beluna
