// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Choosing the data directory of a run.
#include "platform/files/data_directory.hpp"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/files/file_names.hpp"

namespace beluna {
namespace {

namespace fs = std::filesystem;

constexpr const char* kDataFolder = "data";
constexpr const char* kFirstFile = "options";

bool IsPlainFile(const fs::path& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// The entries of `directory` named `name` without regard to case, the exact
// name first, then in name order.
std::vector<fs::path> EntriesNamed(const fs::path& directory, const std::string& name) {
  std::vector<fs::path> entries;
  std::error_code error;
  for (fs::directory_iterator it(directory, error), end; !error && it != end;
       it.increment(error)) {
    if (SameIgnoringCase(it->path().filename().string(), name)) entries.push_back(it->path());
  }
  std::sort(entries.begin(), entries.end(), [&](const fs::path& a, const fs::path& b) {
    const bool exactA = a.filename() == name, exactB = b.filename() == name;
    return exactA != exactB ? exactA : a.filename() < b.filename();
  });
  return entries;
}

bool HoldsFirstFile(const fs::path& directory) {
  std::error_code error;
  if (!fs::is_directory(directory, error)) return false;
  const auto files = EntriesNamed(directory, kFirstFile);
  return std::any_of(files.begin(), files.end(), IsPlainFile);
}

}  // namespace

std::string DataDirectoryIn(const std::string& searchDirectory) {
  for (const fs::path& candidate : EntriesNamed(searchDirectory, kDataFolder)) {
    if (HoldsFirstFile(candidate)) return candidate.string();
  }
  return {};
}

FilePlaces ChooseFilePlaces(const std::string& explicitData,
                            const std::vector<std::string>& searchDirectories) {
  FilePlaces places;
  if (!explicitData.empty()) {
    places.data = explicitData;
    return places;
  }
  for (const std::string& directory : searchDirectories) {
    places.data = DataDirectoryIn(directory);
    if (!places.data.empty()) return places;
    if (!places.searched.empty()) places.searched += ", ";
    places.searched += (fs::path(directory) / kDataFolder).string();
  }
  return places;
}

}  // namespace beluna
