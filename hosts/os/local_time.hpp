// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The local time of a moment, from the system's time zone, by the C
// library's thread-safe call (whose name and order of arguments differ on
// Windows: the one choice of system made in a header).
#pragma once

#include <ctime>

namespace beluna {

inline std::tm LocalTime(std::time_t moment) {
  std::tm local{};
#if defined(_WIN32)
  localtime_s(&local, &moment);
#else
  localtime_r(&moment, &local);
#endif
  return local;
}

}  // namespace beluna
