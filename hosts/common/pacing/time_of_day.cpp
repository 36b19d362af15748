// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The local time of day from the C library.
#include "hosts/common/pacing/time_of_day.hpp"

#include <ctime>

#include "hosts/os/local_time.hpp"

namespace beluna {

std::uint32_t LocalTimeOfDaySeconds() {
  const std::time_t now = std::time(nullptr);
  const std::tm local = LocalTime(now);
  return static_cast<std::uint32_t>(local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec);
}

}  // namespace beluna
