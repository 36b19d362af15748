// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Opening and closing files under their numbers.
#include "platform/files/file_table.hpp"

#include <array>
#include <utility>

#include "platform/files/file_names.hpp"
#include "system/utf8_path.hpp"

namespace beluna {
namespace {

constexpr std::uint16_t kSiteBadNumber = 0x0320;
constexpr std::uint16_t kSiteBadName = 0x0321;
constexpr std::uint16_t kSiteAlreadyOpen = 0x0322;
constexpr std::uint16_t kSiteNotFound = 0x0323;
constexpr std::uint16_t kSitePathNotFound = 0x0324;
constexpr std::uint16_t kSiteSystemRefused = 0x0325;
constexpr std::uint16_t kSiteCannotCreate = 0x0326;

std::array<OpenFileEntry, kHighestFileNumber + 1> g_files;
FilePlaces g_places;

std::string Cause(std::string_view name, const char* what) {
  return std::string(name) + ": " + what;
}

// A name of the data directory, DATA\..., while one is chosen.
bool InDataDirectory(const NameParts& parts) {
  return !g_places.data.empty() && !parts.fromRoot && parts.parts.size() >= 2 &&
         SameIgnoringCase(parts.parts.front(), "data");
}

LookupResult Find(const NameParts& parts) {
  if (InDataDirectory(parts)) return FindFile(parts, system::PathFromUtf8(g_places.data), 1);
  return FindFile(parts, system::PathFromUtf8(g_places.root));
}

// What a failed lookup says: the file, what is missing, and the data
// directory it was looked for in, or where one was looked for when none was
// found.
std::string MissingCause(std::string_view name, const NameParts& parts, const char* what) {
  std::string cause = Cause(name, what);
  if (InDataDirectory(parts)) cause += " in " + g_places.data;
  if (!g_places.searched.empty()) cause += "; no data directory in " + g_places.searched;
  return cause;
}

// What a binary open would meet if it had to create the missing file: a
// directory that refuses new entries, or one with no room for them.
void CheckCouldCreate(const std::filesystem::path& path, std::string_view name) {
  const system::Refusal refusal = system::CreationRefusal(system::Utf8(path.parent_path()));
  if (refusal == system::Refusal::NoRoom) {
    Fail(ErrorCode::TooManyFiles, kSiteCannotCreate, Cause(name, "no room in the directory"));
  }
  if (refusal != system::Refusal::None) {
    Fail(OpenFailure(refusal, FileMode::Binary), kSiteCannotCreate,
         Cause(name, "cannot be created"));
  }
}

[[noreturn]] void NotAPlainFile(std::string_view name) {
  Fail(ErrorCode::PathFileAccessError, kSiteSystemRefused, Cause(name, "is not a plain file"));
}

// Opens the plain file the lookup found and returns it with its length.
// Anything else (a directory, a pipe, a device) is refused before it is
// opened, and the open itself never waits, should the entry change in
// between.
system::Handle OpenForReading(const LookupResult& found, std::string_view name, FileMode mode,
                              std::int64_t& length) {
  // An entry the system could not tell about (a broken link) is left to the
  // open to report.
  using Type = std::filesystem::file_type;
  if (found.type != Type::regular && found.type != Type::none && found.type != Type::not_found) {
    NotAPlainFile(name);
  }
  const system::Opened opened = system::OpenPlainFile(system::Utf8(found.path));
  if (opened.refusal == system::Refusal::NotPlain || opened.refusal == system::Refusal::Directory) {
    NotAPlainFile(name);
  }
  if (opened.refusal != system::Refusal::None) {
    Fail(OpenFailure(opened.refusal, mode), kSiteSystemRefused, Cause(name, "cannot be opened"));
  }
  length = opened.length;
  return opened.handle;
}

}  // namespace

ErrorCode OpenFailure(system::Refusal refusal, FileMode mode) {
  switch (refusal) {
    case system::Refusal::NotFound: return ErrorCode::PathNotFound;
    case system::Refusal::NoRoom:
      return mode == FileMode::Binary ? ErrorCode::TooManyFiles : ErrorCode::PathFileAccessError;
    case system::Refusal::Denied:
      return mode == FileMode::TextInput ? ErrorCode::PermissionDenied
                                         : ErrorCode::PathFileAccessError;
    default: return ErrorCode::PathFileAccessError;
  }
}

void SetFilePlaces(FilePlaces places) { g_places = std::move(places); }

void SetFileRoot(std::string root) {
  FilePlaces places;
  places.root = std::move(root);
  SetFilePlaces(std::move(places));
}

void OpenFile(std::string_view name, int number, FileMode mode) {
  if (name.empty() || number < 1 || number > kHighestFileNumber) {
    Fail(ErrorCode::BadFileNameOrNumber, kSiteBadNumber, Cause(name, "bad file name or number"));
  }
  NameParts parts;
  if (!SplitFileName(name, parts)) {
    Fail(ErrorCode::BadFileName, kSiteBadName, Cause(name, "bad file name"));
  }
  OpenFileEntry& entry = g_files[static_cast<std::size_t>(number)];
  if (entry.open) {
    Fail(ErrorCode::FileAlreadyOpen, kSiteAlreadyOpen, Cause(name, "file number in use"));
  }

  const LookupResult found = Find(parts);
  if (found.outcome == Lookup::MissingDirectory) {
    Fail(ErrorCode::PathNotFound, kSitePathNotFound,
         MissingCause(name, parts, "directory not found"));
  }
  entry.name = std::string(name);
  entry.mode = mode;
  entry.missing = found.outcome == Lookup::MissingFile;
  if (entry.missing) {
    if (mode == FileMode::TextInput) {
      Fail(ErrorCode::FileNotFound, kSiteNotFound, MissingCause(name, parts, "not found"));
    }
    // A missing binary file reads as an empty one; nothing is written to disk.
    CheckCouldCreate(found.path, name);
    entry.length = 0;
    entry.open = true;
    return;
  }
  std::int64_t length = 0;
  entry.file = OpenForReading(found, name, mode, length);
  entry.length = length;
  if (mode == FileMode::TextInput) entry.text.Attach(entry.file, entry.name, length);
  entry.open = true;
}

void CloseFile(int number) {
  if (number < 1 || number > kHighestFileNumber) return;
  OpenFileEntry& entry = g_files[static_cast<std::size_t>(number)];
  if (!entry.open) return;
  if (entry.file != system::kNoFile) system::Close(entry.file);
  entry.file = system::kNoFile;
  entry.text.Detach();
  entry.open = false;
}

void CloseAllFiles() {
  for (int number = 1; number <= kHighestFileNumber; ++number) CloseFile(number);
}

OpenFileEntry& OpenEntry(int number, std::uint16_t site) {
  if (number < 1 || number > kHighestFileNumber ||
      !g_files[static_cast<std::size_t>(number)].open) {
    Fail(ErrorCode::BadFileNameOrNumber, site,
         "file number " + std::to_string(number) + " is not open");
  }
  return g_files[static_cast<std::size_t>(number)];
}

}  // namespace beluna
