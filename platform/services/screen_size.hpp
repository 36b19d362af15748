// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The size of the game's screen, for every layer: the 320 x 200 mode of 256
// colours, and the height it is shown at with its pixels 1.2 times as tall
// as wide (4:3).
#pragma once

namespace beluna {

inline constexpr int kScreenWidth = 320;
inline constexpr int kScreenHeight = 200;
inline constexpr int kScreenPixels = kScreenWidth * kScreenHeight;
// The screen's height at 4:3 in units of its columns: 320 x 200 shown as
// 320 x 240.
inline constexpr int kFourThreeHeight = kScreenHeight * 6 / 5;

}  // namespace beluna
