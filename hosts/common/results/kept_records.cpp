// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The records folder listed, pruned and read.
#include "hosts/common/results/kept_records.hpp"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "hosts/os/descriptors.hpp"
#include "hosts/os/small_file.hpp"
#include "system/utf8_path.hpp"

namespace beluna {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPrefix = "session-";
constexpr std::string_view kSuffix = ".txt";
constexpr std::string_view kGameNote = "# game=";

bool Digits(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::string RecordsFolder(const std::string& stateFolder) {
  // Without this an empty folder would give the relative path "records", in whatever folder the
  // program runs.
  if (stateFolder.empty()) return "";
  return system::Utf8(system::PathFromUtf8(stateFolder) / "records");
}

std::string KeptRecordName(const std::tm& local, int n) {
  char text[96];
  std::snprintf(text, sizeof text, "session-%04d%02d%02d-%02d%02d%02d", local.tm_year + 1900,
                local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
  std::string name = text;
  // The first of a second has no number: session-20270104-183000.txt, then
  // session-20270104-183000-2.txt.
  if (n > 1) name += "-" + std::to_string(n);
  return name + std::string(kSuffix);
}

bool IsKeptRecordName(std::string_view name) {
  if (!name.starts_with(kPrefix) || !name.ends_with(kSuffix)) return false;
  // The prefix and the suffix cannot share characters, so a name that passed both tests is long
  // enough for both cuts.
  name.remove_prefix(kPrefix.size());
  name.remove_suffix(kSuffix.size());
  // YYYYMMDD-HHMMSS, then -N for the further ones of a second.
  if (name.size() < 15 || !Digits(name.substr(0, 8)) || name[8] != '-' ||
      !Digits(name.substr(9, 6))) {
    return false;
  }
  name.remove_prefix(15);
  // What is left is nothing, or a dash with one to five digits; a dash alone fails, as Digits
  // refuses an empty text.
  return name.empty() || (name.front() == '-' && Digits(name.substr(1)) && name.size() <= 6);
}

std::vector<std::string> KeptRecords(const std::string& folder) {
  // The listing uses the error_code forms, which report a failure instead of throwing it: a folder
  // that is missing or cannot be opened gives an empty list.
  std::vector<std::string> names;
  std::error_code error;
  for (fs::directory_iterator at(system::PathFromUtf8(folder), error), end; !error && at != end;
       at.increment(error)) {
    const std::string name = system::Utf8(at->path().filename());
    if (IsKeptRecordName(name) && at->is_regular_file(error)) names.push_back(name);
  }
  // Newest first: by time, then the further ones of a second by their number.
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    const std::string_view sa(a), sb(b);
    // 23 characters are "session-" and the 15 of the date and time; with their leading zeros they
    // sort as text in order of time.
    const std::string_view ta = sa.substr(0, 23), tb = sb.substr(0, 23);
    if (ta != tb) return ta > tb;
    // The longer name has the higher number: "-10" must come before "-2" in this newest-first
    // order, and compared as text it would not.
    if (a.size() != b.size()) return a.size() > b.size();
    return a > b;
  });
  return names;
}

void PruneKeptRecords(const std::string& folder, const BestTable& best, std::string_view current) {
  const std::vector<std::string> names = KeptRecords(folder);
  // The list is newest first, so this starts at the first record past the recent ones and does
  // nothing when there are no more than kKeptRecent. A best game's record among the recent ones
  // takes one of their places.
  for (std::size_t i = kKeptRecent; i < names.size(); ++i) {
    if (names[i] == current || HoldsABest(best, names[i])) continue;
    RemoveFile(system::Utf8(system::PathFromUtf8(folder) / system::PathFromUtf8(names[i])));
  }
}

std::vector<GameRow> RecordedGames(const std::string& path) {
  std::vector<GameRow> games;
  // `text` below only views these bytes, so `file` must live as long as the loop.
  const WholeFile file = ReadWholeFile(path, kKeptRecordLimit);
  if (file.read != WholeRead::Read) return games;
  std::string_view text = file.bytes;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    // A last line without a line end takes all that remains. npos + 1 would wrap to 0, remove
    // nothing and loop for ever.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (!line.starts_with(kGameNote)) continue;
    // Cuts "# " so that the line starts at "game=". A note that does not read as a row is passed
    // over.
    if (std::optional<GameRow> row = ReadGameRow(line.substr(2))) games.push_back(*row);
  }
  return games;
}

}  // namespace beluna
