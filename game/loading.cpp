// Interim: the loading sequence arrives with the start-up.
#include "game/loading.hpp"

namespace beluna {

void RunLoadingSequence() {}
int WaitTicksOrKey(int) { return 0; }

}  // namespace beluna
