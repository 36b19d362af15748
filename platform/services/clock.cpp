// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Tick arithmetic of the clock.
#include "platform/services/clock.hpp"

namespace beluna {

std::uint32_t TicksAtTime(std::int64_t millisecondsSinceMidnight) {
  std::int64_t ticks = millisecondsSinceMidnight * kTimerHz / (kTimerDivisor * 1000);
  return static_cast<std::uint32_t>(ticks % kTicksPerDay);
}

Single ClockValueAt(std::uint32_t ticks) {
  std::int64_t hundredths = static_cast<std::int64_t>(ticks % kTicksPerDay) * 6553600 / kTimerHz;
  return Single::Quotient(hundredths, 100);
}

}  // namespace beluna
