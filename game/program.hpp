// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The program entry: reset the toolkit and dimension the global data, seed
// the random numbers, set the display mode, then load and run the game.
#pragma once

#include <cstdint>
#include <span>

namespace beluna {

void ProgramEntry();

// The 2048 bytes of the font the game has loaded (all 0 until it has), for
// the machine's own menu to write with.
std::span<const std::uint8_t> LoadedFont();

}  // namespace beluna
