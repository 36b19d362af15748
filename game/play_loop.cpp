// Interim: the play loop arrives with the game.
#include "game/play_loop.hpp"

namespace beluna {

void PlayGame() {}

}  // namespace beluna
