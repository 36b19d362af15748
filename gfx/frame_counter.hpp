// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Frames counted per second of the clock.
#pragma once

#include <cstdint>

namespace beluna {

// Starts a new measurement; the last rate measured stays.
void ResetFrameCounter();
// No frame counted and no rate measured: the state a run starts from.
void ClearFrameRate();
// Counts a frame; a measurement that has lasted 1.0 s closes and sets the
// frame rate.
void CountFrame();
std::int16_t FrameRate();

}  // namespace beluna
