// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The time of day: the wall clock's, where a live run's clock starts, and
// the clock ticks since midnight that a run's clock counts on from its start.
#pragma once

#include <cstdint>

namespace beluna {

// Whole seconds since local midnight by the wall clock: a window's or a
// page's clock starts on a whole second, as a replay's --start does.
std::uint32_t LocalTimeOfDaySeconds();

// The clock the game reads in a run whose tick 0 fell `startSeconds` past
// midnight: the tick count since midnight, wrapping to 0 at midnight.
class DayClock {
 public:
  explicit DayClock(std::uint32_t startSeconds);
  // The count at `tick` ticks since the run began, 0 to kTicksPerDay - 1.
  std::uint32_t TicksAt(std::uint64_t tick) const;

 private:
  std::uint32_t startTicks_;
};

}  // namespace beluna
