// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Music strings: PlayMusic interprets a tune in the music macro language and
// queues its notes for the background player.
#pragma once

#include <string_view>

namespace beluna {

// Raises error 5 in the caller's module for a malformed text. Needs an
// installed machine: it waits through Idle and locks the machine's audio.
void PlayMusic(std::string_view text);
// The end of the program's sound: stops the player, silences the speaker,
// empties the queue and returns the music state (tempo, length, octave,
// articulation, mode) to its start values for the next run.
void StopMusic();

}  // namespace beluna
