// The won session's script, planned on the game's own logic.
#pragma once

#include <string>

namespace beluna::testing {

// A whole session that wins a game at --start 12:00:00: the intro left at
// once, item 1, the keys the planner found, each with a comment on why, the
// won panel, Space back to the menu and Esc. Empty when no win was found.
std::string PlanWonScript();

}  // namespace beluna::testing
