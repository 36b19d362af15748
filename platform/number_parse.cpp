// Interim numeric field conversion through the C library.
#include "platform/number_parse.hpp"

#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/errors.hpp"

namespace beluna {

std::int16_t NumericFieldValue(std::string_view text) {
  std::string s(text);
  for (char& c : s) {
    if (c == 'd' || c == 'D') c = 'E';
  }
  const double value = std::nearbyint(std::strtod(s.c_str(), nullptr));
  if (!(value >= -32768.0 && value <= 32767.0)) Fail(ErrorCode::Overflow, 0x0310);
  return static_cast<std::int16_t>(value);
}

}  // namespace beluna
