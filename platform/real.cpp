// Hardware implementations of the rounding helpers of the number types.
#include "platform/real.hpp"

#include <cmath>

namespace beluna {
namespace {

// Rounds an exact rational num / den (den > 0) to a value of T: the quotient
// is formed in integers and only the last, single rounding is left to the
// hardware conversion from an integer scaled to the right exponent.
template <typename T, int kMantissa>
T RationalTo(std::int64_t num, std::int64_t den) {
  if (num == 0) return T(0);
  bool negative = num < 0;
  unsigned __int128 n = static_cast<unsigned __int128>(negative ? -num : num);
  unsigned __int128 d = static_cast<unsigned __int128>(den);
  // Scale so that the integer quotient has kMantissa + 2 bits or more.
  int shift = 0;
  while ((n / d) < (static_cast<unsigned __int128>(1) << (kMantissa + 2))) {
    n <<= 1;
    ++shift;
  }
  unsigned __int128 q = n / d;
  bool inexact = (q * d) != n;
  // A sticky bit keeps the final rounding correct.
  while (q >> 63) {
    inexact = inexact || (q & 1);
    q >>= 1;
    --shift;
  }
  std::uint64_t bits = static_cast<std::uint64_t>(q) | (inexact ? 1u : 0u);
  T value = std::ldexp(static_cast<T>(static_cast<long double>(bits)), -shift);
  return negative ? -value : value;
}

}  // namespace

Single Single::Quotient(std::int64_t num, std::int64_t den) {
  return Single(RationalTo<float, 24>(num, den));
}

Double Double::Quotient(std::int64_t num, std::int64_t den) {
  return Double(RationalTo<double, 53>(num, den));
}

std::int64_t Single::RoundToInt() const { return static_cast<std::int64_t>(std::nearbyint(v_)); }
std::int64_t Single::Floor() const { return static_cast<std::int64_t>(std::floor(v_)); }
std::int64_t Double::RoundToInt() const { return static_cast<std::int64_t>(std::nearbyint(v_)); }
std::int64_t Double::Floor() const { return static_cast<std::int64_t>(std::floor(v_)); }

}  // namespace beluna
