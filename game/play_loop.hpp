// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// One game, from the set-up to the end panel and the Space that returns to
// the menu.
#pragma once

#include <string>

namespace beluna {

void PlayGame();
// The game state's start values (the first step of PlayGame's set-up).
void StartGameState();
// One frame of play composed from the game state into the ComposeBuffer and
// the PanelBuffer, and both put on the screen (the first step of every frame).
void ComposePlayFrame();
// Where the keys of a frame come from: the keyboard (PollKey) in play, a
// planner's choice in the tests.
using KeyReader = std::string (*)();
// The rest of a frame after its compose: the actors advance, the timers
// count down and spawn, one key string is read with `readKey` and, while the
// game is not decided, acts (F10 pauses until the next key) before the walls
// stop her walk; the other waiting keys are read and dropped, and the end
// delay counts down. False when the loop ends: Esc while playing (at once),
// or the end delay run out.
bool StepPlayFrame(KeyReader readKey);

}  // namespace beluna
