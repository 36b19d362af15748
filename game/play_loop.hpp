// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// One game, from the set-up to the end panel and the Space that returns to
// the menu.
#pragma once

namespace beluna {

void PlayGame();
// The game state's start values (the first step of PlayGame's set-up).
void StartGameState();
// One frame of play composed from the game state and put on the screen (the
// first step of every frame).
void ComposePlayFrame();

}  // namespace beluna
