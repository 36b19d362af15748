// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Text input from an open file: characters through a read-ahead buffer, and
// the rules that split them into string fields, numeric field texts and
// lines. Character 26 ends the data (and is never consumed); characters 0
// do not exist as far as the readers are concerned. A file of any size is
// read as far as the game reads it; what is held is bounded by the field
// or line.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "system/system_files.hpp"

namespace beluna {

class TextReader {
 public:
  static constexpr int kEnd = -1;

  // Starts reading `file` from its current position, at most `length` bytes
  // (the file's length at open, so a file that grows meanwhile cannot make a
  // field or line longer); `name` is named in errors.
  void Attach(system::Handle file, std::string name, std::int64_t length);
  void Detach();

  // The next character without consuming it, or kEnd.
  int Peek();
  bool AtEnd() { return Peek() == kEnd; }

  // A field or line read whole may be this long; a longer one is error 75
  // naming the file, so that no text, however large its file, takes more.
  static constexpr std::size_t kLongestText = std::size_t{1} << 20;

  std::string ReadField();
  // The text of the next numeric field, separators consumed as for a number.
  std::string ReadNumberFieldText();
  std::string ReadLine();
  // The next line into a field of fixed width: its first characters, padded
  // with blanks; the rest of the line is read and dropped, however long.
  void ReadLine(std::span<char> field);

  const std::string& Name() const { return name_; }

 private:
  static constexpr std::size_t kBufferSize = 512;
  void Consume() { ++next_; }
  // Skips blanks; error 62 when the data ends first.
  void SkipBlanksBeforeField(std::uint16_t site);
  // After a field: blanks, then one comma or one line end.
  void SkipFieldEnd();
  // Consumes a carriage return and the line feed right after it.
  void ConsumeLineEnd();
  // Adds a character to the text being read whole; error 75 past its limit.
  void Keep(std::string& text, int c, const char* what) const;
  // Hands the next line's characters to `put`, the line end consumed.
  template <typename Put>
  void ReadLineCharacters(Put put);

  system::Handle file_ = system::kNoFile;
  std::string name_;
  std::array<std::uint8_t, kBufferSize> buffer_{};
  std::size_t next_ = 0;
  std::size_t filled_ = 0;
  std::int64_t unread_ = 0;  // bytes of the file not yet in the buffer
  bool exhausted_ = false;
};

}  // namespace beluna
