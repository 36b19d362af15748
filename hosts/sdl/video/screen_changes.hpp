// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Which rows of the screen a new frame changes against the one shown, so
// that the presentation redoes only those: a row whose pixels differ, or
// every row when the palette differs.
#pragma once

#include <bitset>

#include "platform/services/machine.hpp"

namespace beluna {

using ScreenRowSet = std::bitset<kScreenHeight>;

ScreenRowSet ChangedRows(const Screen& shown, const Screen& next);

// Runs of consecutive rows: the first row and how many.
struct RowRun {
  int first = 0;
  int count = 0;
};

}  // namespace beluna
