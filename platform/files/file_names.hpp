// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The game's file names: the 8.3 form of each part, the characters that make
// a name bad, and the lookup of a name in a directory without regard to
// letter case.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/ascii.hpp"

namespace beluna {

// The parts of a name, each cut to the 8.3 form; "\" and "/" both separate
// directories and a leading drive letter is dropped. False for a bad name.
struct NameParts {
  bool fromRoot = false;  // the name began with a separator
  std::vector<std::string> parts;
};
bool SplitFileName(std::string_view name, NameParts& result);

// One part of a name in the 8.3 form: at most 8 characters before the dot
// and 3 after it (a longer name without a dot continues as the extension).
std::string ShortPart(std::string_view part);

// The entry of `directory` named `part` without regard to letter case: an
// exact match first, then the first match in name order; `type` is what it
// is, links followed.
bool FindEntry(const std::filesystem::path& directory, const std::string& part,
               std::filesystem::path& entry, std::filesystem::file_type& type);

enum class Lookup {
  Found,             // `path` is the existing entry
  MissingFile,       // the directories exist; `path` is where the file would be
  MissingDirectory,  // `start` or one of the name's directories does not exist
};
struct LookupResult {
  Lookup outcome = Lookup::MissingDirectory;
  std::filesystem::path path;
  std::filesystem::file_type type = std::filesystem::file_type::none;  // when Found
};

// Looks the parts of a name up from `start` (from the root when the name
// began with a separator), skipping the first `skip` parts.
LookupResult FindFile(const NameParts& name, const std::filesystem::path& start,
                      std::size_t skip = 0);

}  // namespace beluna
