// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// File access: files opened under a file number in text input or binary
// mode, text split into string fields, numeric fields and lines, and bytes
// read at explicit positions. Names are matched without regard to letter
// case, with "\" and "/" both separating directories.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace beluna {

enum class FileMode { TextInput, Binary };

// Where names are looked up. A relative name is looked up in `root`; once a
// data directory is chosen, a name whose first directory is DATA (any letter
// case) is looked up in `data` alone.
struct FilePlaces {
  std::string root = ".";
  std::string data;
  // When no data directory was found: the places searched, for the report.
  std::string searched;
};
void SetFilePlaces(FilePlaces places);
// Every name looked up in `root`, with no data directory chosen.
void SetFileRoot(std::string root);

void OpenFile(std::string_view name, int number, FileMode mode);
void CloseFile(int number);
void CloseAllFiles();

std::string ReadField(int number);
std::int16_t ReadNumberField(int number);
std::string ReadLine(int number);
// A line into a fixed-width field: cut to its width or padded with blanks.
void ReadLine(int number, std::span<char> field);
// -1 when no character is left to read, else 0.
int AtEnd(int number);

// Fills `target` with the bytes from `position` on (1 = the first byte);
// bytes past the end of the file read as 0.
void ReadBytes(int number, std::int32_t position, std::span<std::uint8_t> target);
std::int32_t FileLength(int number);

}  // namespace beluna
