// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Numbers written as text in the data files.
#pragma once

#include <cstdint>
#include <string_view>

namespace beluna {

// The value of a numeric field's text: optional sign, digits, point, an
// exponent with E or D, or the &H / &O forms; the first character that cannot
// continue the number ends it, no number gives 0. The number is read as a
// correctly rounded double, then rounded to an integer (ties to even); a
// result outside -32768 to 32767 is error 6, and so is an &H or &O number
// above 32767 (&H7FFF is 32767, &H8000 and &HFFFF are error 6). Never reads
// past the text, for any text.
std::int16_t NumericFieldValue(std::string_view text);

}  // namespace beluna
