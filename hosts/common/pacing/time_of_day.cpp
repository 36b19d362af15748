// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The local time of day from the C library, and the day's tick count.
#include "hosts/common/pacing/time_of_day.hpp"

#include <ctime>

#include "hosts/os/local_time.hpp"
#include "platform/services/ticks.hpp"

namespace beluna {

std::uint32_t LocalTimeOfDaySeconds() {
  const std::time_t now = std::time(nullptr);
  const std::tm local = LocalTime(now);
  return static_cast<std::uint32_t>(local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec);
}

DayClock::DayClock(std::uint32_t startSeconds)
    : startTicks_(TicksAtTime(static_cast<std::int64_t>(startSeconds) * 1000)) {}

std::uint32_t DayClock::TicksAt(std::uint64_t tick) const {
  return static_cast<std::uint32_t>((startTicks_ + tick) % kTicksPerDay);
}

}  // namespace beluna
