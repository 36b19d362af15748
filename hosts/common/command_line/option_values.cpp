// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Times of day and counts as the options give them.
#include "hosts/common/command_line/option_values.hpp"

namespace beluna {

bool ParseTimeOfDay(std::string_view text, std::uint32_t& seconds) {
  std::uint64_t h = 0, m = 0, s = 0;
  if (text.size() != 8 || text[2] != ':' || text[5] != ':' ||
      !ParseNumber(text.substr(0, 2), 23, h) || !ParseNumber(text.substr(3, 2), 59, m) ||
      !ParseNumber(text.substr(6, 2), 59, s)) {
    return false;
  }
  seconds = static_cast<std::uint32_t>(h * 3600 + m * 60 + s);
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
