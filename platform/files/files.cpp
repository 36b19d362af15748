// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The read operations on open files: fields, lines and the end test of text
// input, positioned bytes and the length of either kind.
#include "platform/files/files.hpp"

#include <algorithm>
#include <limits>

#include "platform/files/file_table.hpp"
#include "platform/numbers/number_parse.hpp"

namespace beluna {
namespace {

constexpr std::uint16_t kSiteReadField = 0x0350;
constexpr std::uint16_t kSiteReadNumber = 0x0351;
constexpr std::uint16_t kSiteReadLine = 0x0352;
constexpr std::uint16_t kSiteAtEnd = 0x0353;
constexpr std::uint16_t kSiteReadBytes = 0x0354;
constexpr std::uint16_t kSiteBadPosition = 0x0355;
constexpr std::uint16_t kSiteFileLength = 0x0356;
constexpr std::uint16_t kSiteLengthTooLarge = 0x0357;

// The text reader of a file open for text input; error 54 otherwise.
TextReader& Text(int number, std::uint16_t site) {
  OpenFileEntry& entry = OpenEntry(number, site);
  if (entry.mode != FileMode::TextInput) {
    Fail(ErrorCode::BadFileMode, site, entry.name + ": open in binary mode, read as text");
  }
  return entry.text;
}

}  // namespace

std::string ReadField(int number) { return Text(number, kSiteReadField).ReadField(); }

std::int16_t ReadNumberField(int number) {
  TextReader& text = Text(number, kSiteReadNumber);
  const std::string field = text.ReadNumberFieldText();
  try {
    return NumericFieldValue(field);
  } catch (RuntimeError& error) {
    if (error.cause.empty()) error.cause = text.Name() + ": number out of range";
    throw;
  }
}

std::string ReadLine(int number) { return Text(number, kSiteReadLine).ReadLine(); }

void ReadLine(int number, std::span<char> field) { Text(number, kSiteReadLine).ReadLine(field); }

int AtEnd(int number) { return Text(number, kSiteAtEnd).AtEnd() ? -1 : 0; }

void ReadBytes(int number, std::int32_t position, std::span<std::uint8_t> target) {
  const OpenFileEntry& entry = OpenEntry(number, kSiteReadBytes);
  if (entry.mode != FileMode::Binary) {
    Fail(ErrorCode::BadFileMode, kSiteReadBytes,
         entry.name + ": open for text input, read as bytes");
  }
  if (position <= 0) {
    const char* what = entry.missing       ? ": not found"
                       : entry.length == 0 ? ": empty"
                                           : ": read before the first byte";
    Fail(ErrorCode::BadRecordNumber, kSiteBadPosition, entry.name + what);
  }
  // Bytes past the end of the file, and any a read error withholds, read
  // as 0.
  std::size_t done = 0;
  if (entry.file != system::kNoFile) {
    while (done < target.size()) {
      const std::int64_t got =
          system::ReadAt(entry.file, target.data() + done, target.size() - done,
                         std::int64_t{position - 1} + static_cast<std::int64_t>(done));
      if (got <= 0) break;
      done += static_cast<std::size_t>(got);
    }
  }
  std::fill(target.begin() + static_cast<std::ptrdiff_t>(done), target.end(), 0);
}

std::int32_t FileLength(int number) {
  const OpenFileEntry& entry = OpenEntry(number, kSiteFileLength);
  if (entry.length > std::numeric_limits<std::int32_t>::max()) {
    Fail(ErrorCode::PathFileAccessError, kSiteLengthTooLarge,
         entry.name + ": too large for a 32-bit length");
  }
  return static_cast<std::int32_t>(entry.length);
}

}  // namespace beluna
