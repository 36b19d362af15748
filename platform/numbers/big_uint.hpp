// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Unsigned integers of up to 1280 bits in a fixed array, for the exact
// conversions between binary and decimal numbers (number text, numeric
// fields). Results that would not fit lose their high bits; the callers keep
// their values well below the capacity.
#pragma once

#include <cstdint>

namespace beluna {

class BigUint {
 public:
  static constexpr int kLimbs = 40;

  BigUint() = default;
  explicit BigUint(std::uint64_t value);

  bool IsZero() const { return size_ == 0; }
  // Number of significant bits (0 for zero).
  int BitLength() const;
  // The lowest 64 bits.
  std::uint64_t Low64() const;

  void MulSmall(std::uint32_t factor);
  void AddSmall(std::uint32_t addend);
  void MulPow10(int exponent);
  void ShiftLeft(int bits);
  // *this -= other; requires *this >= other.
  void Sub(const BigUint& other);
  // Replaces *this by the remainder of *this / divisor and returns the
  // quotient, which must be below 2^64 (larger quotients come back cut).
  std::uint64_t DivRem(const BigUint& divisor);

  friend int Compare(const BigUint& a, const BigUint& b);

 private:
  void ShiftRightOne();
  void Trim();

  std::uint32_t limb_[kLimbs] = {};
  int size_ = 0;  // limbs in use; limb_[size_ - 1] != 0
};

}  // namespace beluna
