// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Times of day and counts as the options give them.
#include "hosts/common/command_line/option_values.hpp"

#include <cstdio>
#include <string>

namespace beluna {

bool ParseTimeOfDay(std::string_view text, std::uint32_t& seconds) {
  unsigned h = 0, m = 0, s = 0;
  char extra = 0;
  if (text.size() != 8 ||
      std::sscanf(std::string(text).c_str(), "%2u:%2u:%2u%c", &h, &m, &s, &extra) != 3 ||
      text[2] != ':' || text[5] != ':' || h > 23 || m > 59 || s > 59) {
    return false;
  }
  seconds = h * 3600 + m * 60 + s;
  return true;
}

bool ParseNumber(std::string_view text, std::uint64_t limit, std::uint64_t& value) {
  if (text.empty() || text.size() > 18) return false;
  value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + static_cast<std::uint64_t>(c - '0');
  }
  return value <= limit;
}

}  // namespace beluna
