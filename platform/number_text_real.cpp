// Interim number-to-text of reals through the C library.
#include <cstdio>
#include <cstring>

#include "platform/number_text.hpp"

namespace beluna {
namespace {

std::string RealText(double value, int digits, char exponentLetter) {
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%.*G", digits, value < 0 ? -value : value);
  std::string body = buffer;
  if (auto e = body.find('E'); e != std::string::npos) body[e] = exponentLetter;
  if (body.rfind("0.", 0) == 0) body.erase(0, 1);
  return (value < 0 ? "-" : " ") + body;
}

}  // namespace

std::string NumberText(Single value) {
  float v;
  std::uint32_t bits = value.Bits();
  std::memcpy(&v, &bits, sizeof v);
  return RealText(v, 7, 'E');
}

std::string NumberText(Double value) {
  double v;
  std::uint64_t bits = value.Bits();
  std::memcpy(&v, &bits, sizeof v);
  return RealText(v, 16, 'D');
}

}  // namespace beluna
