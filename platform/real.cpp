// Hardware implementations of the rounding helpers of the number types.
#include "platform/real.hpp"

#include <cmath>

namespace beluna {
namespace {

// The IEEE bit pattern nearest to num / den (den > 0, normal results only),
// formed in integers with one rounding to nearest, ties to even.
template <int kMantissa, int kExponentBits>
std::uint64_t RationalBits(std::int64_t num, std::int64_t den) {
  if (num == 0) return 0;
  const std::uint64_t sign = num < 0 ? 1 : 0;
  unsigned __int128 n = static_cast<unsigned __int128>(num < 0 ? -(num + 1) + 1ULL : num);
  const unsigned __int128 d = static_cast<unsigned __int128>(den);
  const unsigned __int128 low = static_cast<unsigned __int128>(1) << (kMantissa + 1);
  const unsigned __int128 high = low << 1;
  int scale = 0;  // the quotient is q x 2^-scale
  while (n / d < low) {
    n <<= 1;
    ++scale;
  }
  unsigned __int128 q = n / d;
  bool sticky = q * d != n;
  while (q >= high) {
    sticky = sticky || (q & 1);
    q >>= 1;
    --scale;
  }
  // q holds kMantissa + 2 bits: the mantissa, a guard bit and a round bit.
  std::uint64_t mantissa = static_cast<std::uint64_t>(q >> 2);
  const unsigned rest = static_cast<unsigned>(q & 3);
  if (rest > 2 || (rest == 2 && (sticky || (mantissa & 1)))) ++mantissa;
  int exponent = kMantissa - 1 + 2 - scale;  // of the leading mantissa bit
  if (mantissa >> kMantissa) {
    mantissa >>= 1;
    ++exponent;
  }
  const std::int64_t bias = (1 << (kExponentBits - 1)) - 1;
  const std::uint64_t field = static_cast<std::uint64_t>(exponent + bias);
  return (sign << (kMantissa - 1 + kExponentBits)) | (field << (kMantissa - 1)) |
         (mantissa & ((std::uint64_t{1} << (kMantissa - 1)) - 1));
}

}  // namespace

Single Single::Quotient(std::int64_t num, std::int64_t den) {
  return FromBits(static_cast<std::uint32_t>(RationalBits<24, 8>(num, den)));
}

Double Double::Quotient(std::int64_t num, std::int64_t den) {
  return FromBits(RationalBits<53, 11>(num, den));
}

std::int64_t Single::RoundToInt() const { return static_cast<std::int64_t>(std::nearbyint(v_)); }
std::int64_t Single::Floor() const { return static_cast<std::int64_t>(std::floor(v_)); }
std::int64_t Double::RoundToInt() const { return static_cast<std::int64_t>(std::nearbyint(v_)); }
std::int64_t Double::Floor() const { return static_cast<std::int64_t>(std::floor(v_)); }

}  // namespace beluna
