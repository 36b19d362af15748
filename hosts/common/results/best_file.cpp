// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The best-times file read and changed by the system's small-file steps.
#include "hosts/common/results/best_file.hpp"

#include "hosts/common/messages/printable.hpp"
#include "hosts/os/small_file.hpp"
#include "system/utf8_path.hpp"

namespace beluna {
namespace {

// Reads the best-times file into a table and enters won games in it, turning what goes wrong into
// one line of text. Loading changes nothing on disk, and gives an empty table with the reason when
// the file is there but cannot be read. Saving reads the table afresh from the bytes handed over
// inside the locked edit, not from one loaded earlier, so that rows another window has added since
// are kept.
std::string Unreadable(WholeRead read, const std::string& reason) {
  switch (read) {
    case WholeRead::NotPlain: return "not a plain file";
    case WholeRead::TooLarge:
      return "larger than " + std::to_string(kBestFileLimit / 1024) +
             " KiB, the most a best-times file may be";
    default: return reason;
  }
}

}  // namespace

std::string BestTimesPath(const std::string& stateFolder) {
  if (stateFolder.empty()) return "";
  return system::Utf8(system::PathFromUtf8(stateFolder) / "best-times.txt");
}

BestTable LoadBestTable(const std::string& path, std::string& told) {
  told.clear();
  if (path.empty()) return {};
  WholeFile file = ReadWholeFile(path, kBestFileLimit);
  if (file.read == WholeRead::Missing) return {};
  if (file.read != WholeRead::Read) {
    told = Printable(path) + ": not read, " + Unreadable(file.read, file.reason) +
           "; it is left as it is";
    return {};
  }
  BestTable table = ReadBestTable(file.bytes);
  if (!table.problems.empty()) {
    const std::size_t n = table.problems.size();
    told = Printable(path) + ": " + std::to_string(n) + (n == 1 ? " line" : " lines") +
           " not understood (" + table.problems.front() + (n > 1 ? ", ..." : "") +
           "), kept as they stand";
  }
  return table;
}

std::size_t SaveBest(const std::string& path, const GameRow& row, std::string& problem) {
  problem.clear();
  if (path.empty()) return 0;
  std::size_t place = 0;
  const EditOutcome outcome = EditUnderLock(path, kBestFileLimit, [&](std::string& bytes) {
    BestTable table = ReadBestTable(bytes);
    place = EnterBest(table, row);
    // False declines the edit: a game that ranks nowhere changes nothing in the table, so there is
    // nothing to write and no problem to tell.
    if (place == 0) return false;
    bytes = BestTableText(table);
    return true;
  });
  const std::string cannot = "the best times " + Printable(path) + " are not saved: ";
  switch (outcome.end) {
    case EditEnd::Saved:
    case EditEnd::Declined: return place;
    case EditEnd::Unread: problem = cannot + Unreadable(outcome.read, outcome.reason); break;
    case EditEnd::ReadOnly: problem = cannot + "the file is read-only"; break;
    case EditEnd::Busy: problem = cannot + "another game holds its lock"; break;
    case EditEnd::NoFolder:
      problem =
          cannot + "cannot make the folder " + Printable(outcome.folder) + ": " + outcome.reason;
      break;
    case EditEnd::Failed: problem = cannot + outcome.reason; break;
  }
  // A place can come together with a problem: the row is ranked before its bytes are written, so a
  // write that fails afterwards leaves the place set.
  return place;
}

}  // namespace beluna
