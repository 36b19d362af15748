// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Choosing the data directory of a run.
#include "platform/files/data_directory.hpp"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/files/file_names.hpp"
#include "system/system_files.hpp"
#include "system/utf8_path.hpp"

namespace beluna {
namespace {

namespace fs = std::filesystem;

constexpr const char* kDataFolder = "data";
constexpr const char* kFirstFile = "options";

bool IsPlainFile(const fs::path& path) { return system::IsPlainFile(system::Utf8(path)); }

// The entries of `directory` named `name` without regard to case, the exact
// name first, then in name order.
std::vector<fs::path> EntriesNamed(const fs::path& directory, const std::string& name) {
  std::vector<fs::path> entries;
  std::error_code error;
  for (fs::directory_iterator it(directory, error), end; !error && it != end; it.increment(error)) {
    if (SameIgnoringCase(system::Utf8(it->path().filename()), name)) entries.push_back(it->path());
  }
  std::sort(entries.begin(), entries.end(), [&](const fs::path& a, const fs::path& b) {
    const std::string nameA = system::Utf8(a.filename()), nameB = system::Utf8(b.filename());
    const bool exactA = nameA == name, exactB = nameB == name;
    return exactA != exactB ? exactA : nameA < nameB;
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
  const fs::path search = system::PathFromUtf8(searchDirectory);
  for (const fs::path& candidate : EntriesNamed(search, kDataFolder)) {
    if (HoldsFirstFile(candidate)) return system::Utf8(candidate);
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
    places.searched += system::Utf8(system::PathFromUtf8(directory) / kDataFolder);
  }
  return places;
}

}  // namespace beluna
