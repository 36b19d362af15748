// Interim: the panels arrive with the game.
#include "game/status_panels.hpp"

namespace beluna {

void DrawStatusStrip() {}
void DrawFpsOverlay() {}
void ShowEndPanel(int) {}

}  // namespace beluna
