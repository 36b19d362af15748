// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The system clock: ticks of 65536 / 1193182 s counted from midnight.
#pragma once

#include <cstdint>

#include "platform/numbers/real.hpp"

namespace beluna {

// Ticks in a day; the count wraps to 0 at midnight.
inline constexpr std::uint32_t kTicksPerDay = 1573040;
inline constexpr std::int64_t kTimerHz = 1193182;
inline constexpr std::int64_t kTimerDivisor = 65536;

// The tick count at a time of day given in milliseconds since midnight.
std::uint32_t TicksAtTime(std::int64_t millisecondsSinceMidnight);

// Whole seconds since local midnight by the wall clock: a window's or a
// page's clock starts on a whole second, as a replay's --start does.
std::uint32_t LocalTimeOfDaySeconds();

// The clock value at a tick count: hundredths H = floor(T x 6553600 / 1193182),
// read as H / 100 rounded to the nearest single.
Single ClockValueAt(std::uint32_t ticks);

}  // namespace beluna
