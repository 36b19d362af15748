// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Fixed-capacity unsigned big integers: schoolbook operations on 32-bit limbs.
#include "platform/numbers/big_uint.hpp"

#include <bit>

namespace beluna {

BigUint::BigUint(std::uint64_t value) {
  limb_[0] = static_cast<std::uint32_t>(value);
  limb_[1] = static_cast<std::uint32_t>(value >> 32);
  size_ = 2;
  Trim();
}

int BigUint::BitLength() const {
  if (size_ == 0) return 0;
  return 32 * (size_ - 1) + std::bit_width(limb_[size_ - 1]);
}

std::uint64_t BigUint::Low64() const {
  return limb_[0] | (static_cast<std::uint64_t>(limb_[1]) << 32);
}

void BigUint::Trim() {
  while (size_ > 0 && limb_[size_ - 1] == 0) --size_;
}

void BigUint::MulSmall(std::uint32_t factor) {
  std::uint64_t carry = 0;
  for (int i = 0; i < size_; ++i) {
    const std::uint64_t t = static_cast<std::uint64_t>(limb_[i]) * factor + carry;
    limb_[i] = static_cast<std::uint32_t>(t);
    carry = t >> 32;
  }
  if (carry != 0 && size_ < kLimbs) limb_[size_++] = static_cast<std::uint32_t>(carry);
  Trim();
}

void BigUint::AddSmall(std::uint32_t addend) {
  std::uint64_t carry = addend;
  for (int i = 0; i < kLimbs && carry != 0; ++i) {
    const std::uint64_t t = static_cast<std::uint64_t>(limb_[i]) + carry;
    limb_[i] = static_cast<std::uint32_t>(t);
    carry = t >> 32;
    if (i >= size_) size_ = i + 1;
  }
}

void BigUint::MulPow10(int exponent) {
  for (; exponent >= 9; exponent -= 9) MulSmall(1000000000u);
  static constexpr std::uint32_t kSmall[9] = {1,      10,      100,      1000,     10000,
                                              100000, 1000000, 10000000, 100000000};
  if (exponent > 0) MulSmall(kSmall[exponent]);
}

void BigUint::ShiftLeft(int bits) {
  if (size_ == 0 || bits <= 0) return;
  const int limbs = bits / 32;
  const int rest = bits % 32;
  for (int i = kLimbs - 1; i >= 0; --i) {
    const int from = i - limbs;
    std::uint32_t value = 0;
    if (from >= 0 && from < size_) value = limb_[from] << rest;
    if (rest != 0 && from - 1 >= 0 && from - 1 < size_) value |= limb_[from - 1] >> (32 - rest);
    limb_[i] = value;
  }
  size_ = kLimbs;
  Trim();
}

void BigUint::ShiftRightOne() {
  for (int i = 0; i < size_; ++i) {
    limb_[i] >>= 1;
    if (i + 1 < size_) limb_[i] |= limb_[i + 1] << 31;
  }
  Trim();
}

void BigUint::Sub(const BigUint& other) {
  std::int64_t borrow = 0;
  for (int i = 0; i < size_; ++i) {
    std::int64_t t = static_cast<std::int64_t>(limb_[i]) - borrow -
                     (i < other.size_ ? static_cast<std::int64_t>(other.limb_[i]) : 0);
    borrow = t < 0 ? 1 : 0;
    limb_[i] = static_cast<std::uint32_t>(t + (borrow << 32));
  }
  Trim();
}

std::uint64_t BigUint::DivRem(const BigUint& divisor) {
  if (divisor.IsZero()) return 0;
  int shift = BitLength() - divisor.BitLength();
  if (shift < 0) return 0;
  if (shift > 63) shift = 63;
  BigUint d = divisor;
  d.ShiftLeft(shift);
  std::uint64_t quotient = 0;
  for (int i = shift; i >= 0; --i) {
    if (Compare(*this, d) >= 0) {
      Sub(d);
      quotient |= std::uint64_t{1} << i;
    }
    d.ShiftRightOne();
  }
  return quotient;
}

int Compare(const BigUint& a, const BigUint& b) {
  if (a.size_ != b.size_) return a.size_ < b.size_ ? -1 : 1;
  for (int i = a.size_ - 1; i >= 0; --i) {
    if (a.limb_[i] != b.limb_[i]) return a.limb_[i] < b.limb_[i] ? -1 : 1;
  }
  return 0;
}

}  // namespace beluna
