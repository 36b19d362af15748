// Interim: the music player arrives with the sound.
#include "platform/music.hpp"

namespace beluna {

void PlayMusic(std::string_view) {}
void StopMusic() {}

}  // namespace beluna
