// Music strings: PlayMusic interprets a tune in the music macro language and
// queues its notes for the background player.
#pragma once

#include <string_view>

namespace beluna {

void PlayMusic(std::string_view text);
// Stops the player, silences the speaker and empties the queue.
void StopMusic();

}  // namespace beluna
