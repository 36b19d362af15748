// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The best times and the kept games laid out for a terminal.
#include "hosts/common/results/results_report.hpp"

#include <cstdio>

#include "hosts/common/messages/printable.hpp"
#include "hosts/common/replay/session_record.hpp"
#include "hosts/common/results/kept_records.hpp"
#include "hosts/common/results/watch_link.hpp"
#include "hosts/os/console.hpp"
#include "hosts/os/small_file.hpp"
#include "system/utf8_path.hpp"

namespace beluna {
namespace {

std::string PathIn(const std::string& folder, const std::string& name) {
  return system::Utf8(system::PathFromUtf8(folder) / system::PathFromUtf8(name));
}

std::string Padded(std::string text, std::size_t width) {
  // Fills on the left, so numbers line up at their right ends; a text already wider is left whole,
  // never cut.
  if (text.size() < width) text.insert(0, width - text.size(), ' ');
  return text;
}

}  // namespace

std::string GameSummary(const GameRow& row) {
  // Seven places hold times up to 99:59.9; a longer one pushes its line to the right.
  std::string text = Padded(GameTimeText(row.end.ticks), 7) + "  " +
                     Padded(std::to_string(row.end.gems), 2) + " gems";
  // Turns 2027-01-04T18:30 into "2027-01-04 18:30". A date that is not empty must have at least 11
  // characters, or substr(11) throws; LocalDateText and ReadGameRow both give 16.
  if (!row.date.empty()) text += "  " + row.date.substr(0, 10) + " " + row.date.substr(11);
  if (row.slowest < 100) text += "  at " + std::to_string(row.slowest) + "% speed";
  return text;
}

std::string BestTimesReport(const BestTable& best, const std::string& bestPath,
                            const std::string& recordsFolder) {
  std::string out = "Best times, from the first frame to the end panel";
  out += bestPath.empty() ? " (no state folder to keep them in)" : ", in " + Printable(bestPath);
  out += ":\n";
  for (const bool easy : {true, false}) {
    out += easy ? "\nEasy game\n" : "\nHard game\n";
    const std::vector<GameRow>& rows = best.Of(easy);
    if (rows.empty()) out += "  none yet\n";
    for (std::size_t i = 0; i < rows.size(); ++i) {
      out += Padded(std::to_string(i + 1), 4) + ".  " + GameSummary(rows[i]) + "\n";
      // A best without a record still has its line above, just no way to watch or share it.
      if (rows[i].record.empty() || recordsFolder.empty()) continue;
      const std::string path = PathIn(recordsFolder, rows[i].record);
      // Read whole, under the limit the keeper sets for writing, because the link below is made
      // from the bytes themselves.
      const WholeFile record = ReadWholeFile(path, kKeptRecordLimit);
      if (record.read != WholeRead::Read) {
        // Told for whatever keeps the record from being read; the rows after it are still listed.
        out += "       its record " + Printable(path) + " is gone\n";
        continue;
      }
      // The path goes through ShellWord here, not Printable, as this line is a command to be
      // typed. The number is the game's own in its session, since one record may hold several
      // games.
      out += "       watch: beluna --play " + ShellWord(path, SystemPrompt()) + " --from-game " +
             std::to_string(rows[i].game) + "\n";
      // The link carries the script of the whole session and, unlike the command above, does not
      // name the game.
      out += "       share: " + WatchLink(record.bytes) + "\n";
    }
  }
  return out;
}

std::string KeptGamesReport(const std::string& recordsFolder) {
  if (recordsFolder.empty()) return "Kept sessions: none (no state folder to keep them in)\n";
  // Names only: each record is opened in turn below for its games.
  const std::vector<std::string> names = KeptRecords(recordsFolder);
  std::string out = "Kept sessions, newest first, in " + Printable(recordsFolder) + ":\n";
  if (names.empty()) out += "  none yet\n";
  for (const std::string& name : names) {
    out += "\n" + name + "\n";
    const std::vector<GameRow> games = RecordedGames(PathIn(recordsFolder, name));
    // RecordedGames gives an empty list both for a session left before a game ended and for a
    // record it could not read.
    if (games.empty()) out += "  no game ended\n";
    for (const GameRow& row : games) {
      std::string result(ResultWord(row.end.result));
      // Fills on the right to a fixed column: "given-up" has 8 characters, so 9 leaves one blank
      // before the difficulty. A longer word would be cut.
      result.resize(9, ' ');
      out += "  game " + Padded(std::to_string(row.game), 2) + "  " + result +
             std::string(DifficultyWord(row.end.easy)) + "  " + GameSummary(row) + "\n";
    }
  }
  return out;
}

}  // namespace beluna
