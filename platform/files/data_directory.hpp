// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The one data directory of a run: named outright (--data), or the first
// search directory's `data` folder (any letter case) that holds the options
// file, the first file the game opens. Every DATA name is then looked up
// there alone, so two data sets never mix and a stray folder of another
// program is never read as the game's.
#pragma once

#include <string>
#include <vector>

#include "platform/files/files.hpp"

namespace beluna {

// The data directory under `searchDirectory`, or "" when it has none that
// holds the options file.
std::string DataDirectoryIn(const std::string& searchDirectory);

// Where a run looks its names up: `explicitData` when it is not empty, else
// the first search directory's data directory. When none has one, names are
// looked up in the working directory (so the first open fails with its own
// error) and every place searched is kept for the report.
FilePlaces ChooseFilePlaces(const std::string& explicitData,
                            const std::vector<std::string>& searchDirectories);

}  // namespace beluna
