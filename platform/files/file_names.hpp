// The game's file names: the 8.3 form of each part, the characters that make
// a name bad, and the lookup of a name in the search directories without
// regard to letter case.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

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

enum class Lookup {
  Found,             // `path` is the existing entry
  MissingFile,       // the directories exist; `path` is where the file would be
  MissingDirectory,  // no search directory holds the name's directories
};
struct LookupResult {
  Lookup outcome = Lookup::MissingDirectory;
  std::filesystem::path path;
};

// Looks the name up in each directory in order; the first match wins.
LookupResult FindFile(const NameParts& name, const std::vector<std::string>& directories);

}  // namespace beluna
