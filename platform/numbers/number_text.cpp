// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Number-to-text conversion of integers.
#include "platform/numbers/number_text.hpp"

namespace beluna {

std::string NumberText(std::int64_t value) {
  char digits[24];
  int length = 0;
  // Work on the negative side so the smallest value has no overflow.
  std::int64_t rest = value < 0 ? value : -value;
  do {
    digits[length++] = static_cast<char>('0' - rest % 10);
    rest /= 10;
  } while (rest != 0);
  std::string text(1, value < 0 ? '-' : ' ');
  while (length > 0) text += digits[--length];
  return text;
}

}  // namespace beluna
