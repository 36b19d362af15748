// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The game speeds a player may choose for a live machine's clock, in per
// cent of the game's own pace of 18.2 ticks a second: for newcomers and for
// players who need more time. The game counts the same ticks at any speed.
#pragma once

namespace beluna {

// Fastest first, as the menu steps through them.
inline constexpr int kGameSpeeds[] = {100, 90, 80, 70, 60, 50};
// How much faster a watched record runs while the player asks it to.
inline constexpr int kFastWatchFactor = 8;

constexpr bool IsGameSpeed(int percent) {
  for (const int speed : kGameSpeeds) {
    if (speed == percent) return true;
  }
  return false;
}

}  // namespace beluna
