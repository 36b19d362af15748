// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Frames counted per second of the clock.
#pragma once

#include <cstdint>

namespace beluna {

void ResetFrameCounter();
// Counts a frame; a measurement that has lasted 1.0 s closes and sets the
// frame rate.
void CountFrame();
std::int16_t FrameRate();

}  // namespace beluna
