// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The busiest real frame of play: the replay suite's won session played
// headless, with the game's own data, to the frame with the most actors on
// the field. The benchmarks draw that frame, or shoot its screen.
#pragma once

namespace beluna {

// Leaves the game state (and the screen) at the busiest frame of the won
// session, with a machine installed for the clock; false when the session
// did not play (the data directory not built). Plays the session once.
bool ReachTheBusiestFrame();

// The actors the coming frame draws: monsters, gems, fireball, teleport.
int ActorsOnTheField();

}  // namespace beluna
