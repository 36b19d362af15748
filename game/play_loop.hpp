// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// One game, from the set-up to the end panel and the Space that returns to
// the menu.
#pragma once

#include <string_view>

namespace beluna {

void PlayGame();
// The game state's start values (the first step of PlayGame's set-up).
void StartGameState();
// One frame of play composed from the game state into the ComposeBuffer and
// the PanelBuffer, and both put on the screen (the first step of every frame).
void ComposePlayFrame();
// The rest of a frame, `key` being the key string read for it: the actors
// advance, the timers count down and spawn, and while the game is not
// decided the key acts and the walls stop her walk. F10 acts on nothing
// here: its pause is the frame loop's, as is the pacing. False when the loop
// ends: Esc while playing, or the end delay run out.
bool StepPlayFrame(std::string_view key);

}  // namespace beluna
