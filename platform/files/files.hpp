// File access: files opened under a file number in text input or binary
// mode, text split into string fields, numeric fields and lines, and bytes
// read at explicit positions. Names are matched without regard to letter
// case, with "\" and "/" both separating directories.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace beluna {

enum class FileMode { TextInput, Binary };

// Directories searched, in order, for the relative names the game opens
// (the working directory, then beside the program, then the installed data).
void SetSearchDirectories(std::vector<std::string> directories);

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
