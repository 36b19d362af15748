// The number-to-text form of the game: a minus sign or one blank, then the
// digits. Reals keep 7 (single) or 16 (double) significant digits.
#pragma once

#include <cstdint>
#include <string>

#include "platform/real.hpp"

namespace beluna {

std::string NumberText(std::int64_t value);
std::string NumberText(Single value);
std::string NumberText(Double value);

}  // namespace beluna
