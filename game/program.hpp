// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The program entry: reset the toolkit and dimension the global data, seed
// the random numbers, set the display mode, then load and run the game.
#pragma once

namespace beluna {

void ProgramEntry();

}  // namespace beluna
