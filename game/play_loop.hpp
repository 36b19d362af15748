// One game, from the set-up to the end panel and the Space that returns to
// the menu.
#pragma once

namespace beluna {

void PlayGame();

}  // namespace beluna
