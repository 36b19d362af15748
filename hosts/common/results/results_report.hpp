// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// What beluna --best prints: the best times of each difficulty, each with
// how to watch it again and to share it; with --all, every game of the
// kept sessions, newest first.
#pragma once

#include <string>

#include "hosts/common/results/best_times.hpp"

namespace beluna {

// The table of `best`, read from `bestPath`, whose records are in
// `recordsFolder`.
std::string BestTimesReport(const BestTable& best, const std::string& bestPath,
                            const std::string& recordsFolder);

// Every game the kept records of `recordsFolder` note.
std::string KeptGamesReport(const std::string& recordsFolder);

// "1:06.5  15 gems  2027-01-04 18:30", and " at 70% speed" below 100.
std::string GameSummary(const GameRow& row);

}  // namespace beluna
