// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The best-times table read from its lines and written back in order.
#include "hosts/common/results/best_times.hpp"

#include <algorithm>

namespace beluna {
namespace {

// Turns the best-times text into a table and back, and ranks a won game in it. Reading sorts each
// game it understands into the rows of its difficulty and keeps the lines it cannot use; writing
// puts out this header, both difficulties and then those lines. Comments and blank lines are
// dropped on reading, so a rewrite does not double the headings. Entering a game relies on rows
// already in order of ticks, as reading leaves them.
constexpr std::string_view kHeader =
    "# BELUNA's best times: the fastest won games of each difficulty, timed from\n"
    "# the game's first frame to its end panel. Written by the game; a line it\n"
    "# cannot read is kept as it stands.\n";

// A CRLF line end, or any run of CRs before the LF: a line kept and
// written back then reads the same.
std::string_view WithoutLineEnd(std::string_view line) {
  while (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

bool Faster(const GameRow& a, const GameRow& b) { return a.end.ticks < b.end.ticks; }

}  // namespace

BestTable ReadBestTable(std::string_view text) {
  BestTable table;
  std::size_t number = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = WithoutLineEnd(text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    ++number;
    if (line.find_first_not_of(" \t") == std::string_view::npos || line.front() == '#') continue;
    std::optional<GameRow> row;
    std::string why;
    if (line.find('\0') != std::string_view::npos) {
      why = "not text";
    } else if (!(row = ReadGameRow(line))) {
      why = "not a game's line";
    } else if (row->end.result != GameResult::Won) {
      why = "not a won game";
    }
    if (why.empty()) {
      std::vector<GameRow>& rows = table.Of(row->end.easy);
      // Games may stand in any order in the file; each goes in after the rows that are as fast or
      // faster, so equal times keep their file order.
      rows.insert(std::upper_bound(rows.begin(), rows.end(), *row, Faster), *row);
      continue;
    }
    table.problems.push_back("line " + std::to_string(number) + ": " + why);
    table.kept.emplace_back(line);
  }
  for (auto& rows : table.rows) {
    // Cut only once every line is in, since a faster game may stand further down the file.
    if (rows.size() > kBestPerDifficulty) rows.resize(kBestPerDifficulty);
  }
  return table;
}

std::string BestTableText(const BestTable& table) {
  std::string text(kHeader);
  for (const bool easy : {true, false}) {
    text += easy ? "\n# Easy\n" : "\n# Hard\n";
    for (const GameRow& row : table.Of(easy)) text += GameRowText(row) + "\n";
  }
  if (!table.kept.empty()) {
    text += "\n# Lines not understood, kept as they stood:\n";
    for (const std::string& line : table.kept) text += line + "\n";
  }
  return text;
}

std::size_t EnterBest(BestTable& table, const GameRow& row) {
  if (row.end.result != GameResult::Won) return 0;
  std::vector<GameRow>& rows = table.Of(row.end.easy);
  // An equal time ranks behind the older one: among ticks 100, 200 and 300, a new 200 gets index
  // 2, which is place 3 if the table holds that many.
  const auto at = std::upper_bound(rows.begin(), rows.end(), row, Faster);
  const auto place = static_cast<std::size_t>(at - rows.begin());
  if (place >= kBestPerDifficulty) return 0;
  rows.insert(at, row);
  if (rows.size() > kBestPerDifficulty) rows.pop_back();
  return place + 1;
}

bool HoldsABest(const BestTable& table, std::string_view name) {
  return std::any_of(table.rows.begin(), table.rows.end(), [&](const std::vector<GameRow>& rows) {
    return std::any_of(rows.begin(), rows.end(),
                       [&](const GameRow& row) { return row.record == name; });
  });
}

}  // namespace beluna
