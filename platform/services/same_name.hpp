// Names compared without regard to ASCII letter case: key names, and the
// sections and entries of the settings file.
#pragma once

#include <algorithm>
#include <string_view>

namespace beluna {

inline bool SameName(std::string_view a, std::string_view b) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace beluna
