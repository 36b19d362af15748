// Interim: the title menu arrives with the menu.
#include "game/title_menu.hpp"

#include "platform/services.hpp"

namespace beluna {

void RunTitleMenu() { ExitProgram(); }

}  // namespace beluna
