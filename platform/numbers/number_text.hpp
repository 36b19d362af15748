// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The number-to-text form of the game: a minus sign or one blank, then the
// digits. Reals keep 7 (single) or 16 (double) significant digits (the exact
// value rounded, ties to even), drop trailing zeros and write ".25" for
// 0.25; D x 10^e (D of n digits) is written plainly when |e| and e + n are at
// most that digit count, else as 1.5E+07 (single) or 1.5D+07 (double).
// Both builds give the same text. Zero of either sign is " 0"; infinities
// and NaNs, which the game never prints, are " INF", "-INF" and " NaN".
#pragma once

#include <cstdint>
#include <string>

#include "platform/numbers/real.hpp"

namespace beluna {

std::string NumberText(std::int64_t value);
std::string NumberText(Single value);
std::string NumberText(Double value);

}  // namespace beluna
