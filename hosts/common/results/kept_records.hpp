// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The sessions the window keeps without asking: every session's record, in
// the records folder of the state folder, named by the local time it began
// (session-YYYYMMDD-HHMMSS.txt, -2 and on when two begin in one second).
// The folder keeps the newest kKeptRecent records and every record that
// holds a best time, and nothing else; a record stops at kKeptRecordLimit
// (about ten hours of play), so the folder never holds more than
// (kKeptRecent + 2 x kBestPerDifficulty) x kKeptRecordLimit bytes.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include "hosts/common/results/best_times.hpp"

namespace beluna {

inline constexpr std::size_t kKeptRecent = 20;
inline constexpr std::uint64_t kKeptRecordLimit = 2 * 1024 * 1024;

// "records" in `stateFolder`; "" when there is none.
std::string RecordsFolder(const std::string& stateFolder);

// The name of a record begun at `local`, the `n`th of that second (from 1).
std::string KeptRecordName(const std::tm& local, int n);
// Whether `name` is one KeptRecordName gives.
bool IsKeptRecordName(std::string_view name);

// The kept records' names in `folder`, newest first.
std::vector<std::string> KeptRecords(const std::string& folder);

// Removes the records of `folder` past the newest kKeptRecent that hold no
// game of `best`; `current`, the record being written, is never removed.
void PruneKeptRecords(const std::string& folder, const BestTable& best, std::string_view current);

// The games a kept record notes (its "# game=" lines), in order.
std::vector<GameRow> RecordedGames(const std::string& path);

}  // namespace beluna
