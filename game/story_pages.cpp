// Interim: the story pages arrive with the menu.
#include "game/story_pages.hpp"

namespace beluna {

int ShowStoryPage() { return 0; }
void DrawSceneText(int) {}

}  // namespace beluna
