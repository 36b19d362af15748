// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The system clock's ticks: 65536 / 1193182 s each, counted from midnight.
#pragma once

#include <cstdint>

namespace beluna {

// Ticks in a day; the count wraps to 0 at midnight.
inline constexpr std::uint32_t kTicksPerDay = 1573040;
inline constexpr std::int64_t kTimerHz = 1193182;
inline constexpr std::int64_t kTimerDivisor = 65536;

// The tick count at a time of day given in milliseconds since midnight.
std::uint32_t TicksAtTime(std::int64_t millisecondsSinceMidnight);

}  // namespace beluna
