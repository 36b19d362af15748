// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The won session's script, planned on the game's own logic.
#pragma once

#include <string>

namespace beluna::testing {

// A whole session that wins a game at --start `start` (HH:MM:SS): the
// intro left at once, item 1, the keys the planner found, each with what it
// does, the won panel, Space back to the menu and Esc. Empty when the
// planner finds no win on that start's random numbers.
std::string PlanWonScript(const std::string& start);

}  // namespace beluna::testing
