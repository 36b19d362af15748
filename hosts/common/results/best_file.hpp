// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The best-times file in the state folder, read whole within its bound and
// changed with the settings file's care: under a lock, by a new file put in
// its place in one step (hosts/os/small_file.hpp), so that two windows
// ending games at once both keep theirs and a crash leaves the old table
// or the new one whole. A damaged file is told in one line and never lost:
// its lines not understood stay in it, and one that cannot be read at all
// is left as it is.
#pragma once

#include <cstddef>
#include <string>

#include "hosts/common/results/best_times.hpp"

namespace beluna {

// "best-times.txt" in `stateFolder`; "" when there is none.
std::string BestTimesPath(const std::string& stateFolder);

// The table in the file at `path` (empty when it is missing). `told` is
// the one line that says what was wrong with it, naming the file, or "".
BestTable LoadBestTable(const std::string& path, std::string& told);

// Enters the won game `row` in the file at `path`, made with its folder
// when missing; its place (from 1), or 0 when it is not among the best.
// `problem` says why the file was not written, naming it ("" when it was
// or did not need to be).
std::size_t SaveBest(const std::string& path, const GameRow& row, std::string& problem);

}  // namespace beluna
