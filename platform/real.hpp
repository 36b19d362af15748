// Single- and double-precision values of the game.
//
// Every floating-point computation of the game goes through these two types.
// In beluna they wrap the hardware; in beluna-emu they are computed with
// integer arithmetic only, bit for bit the same IEEE-754 results.
#pragma once

#include <bit>
#include <cstdint>

namespace beluna {

class Double;

class Single {
 public:
  constexpr Single() = default;
  static Single FromInt(std::int64_t value) { return Single(static_cast<float>(value)); }
  static Single FromBits(std::uint32_t bits) { return Single(std::bit_cast<float>(bits)); }
  // num / den correctly rounded to the nearest single (den > 0).
  static Single Quotient(std::int64_t num, std::int64_t den);

  std::uint32_t Bits() const { return std::bit_cast<std::uint32_t>(v_); }
  Double ToDouble() const;
  // Nearest integer, an exact half to the even neighbour.
  std::int64_t RoundToInt() const;
  // Largest integer not above the value.
  std::int64_t Floor() const;

  friend Single operator+(Single a, Single b) { return Single(a.v_ + b.v_); }
  friend Single operator-(Single a, Single b) { return Single(a.v_ - b.v_); }
  friend Single operator*(Single a, Single b) { return Single(a.v_ * b.v_); }
  friend Single operator/(Single a, Single b) { return Single(a.v_ / b.v_); }
  friend Single operator-(Single a) { return Single(-a.v_); }
  friend bool operator==(Single a, Single b) { return a.v_ == b.v_; }
  friend bool operator<(Single a, Single b) { return a.v_ < b.v_; }
  friend bool operator<=(Single a, Single b) { return a.v_ <= b.v_; }
  friend bool operator>(Single a, Single b) { return a.v_ > b.v_; }
  friend bool operator>=(Single a, Single b) { return a.v_ >= b.v_; }

 private:
  constexpr explicit Single(float v) : v_(v) {}
  friend class Double;
  float v_ = 0.0f;
};

class Double {
 public:
  constexpr Double() = default;
  static Double FromInt(std::int64_t value) { return Double(static_cast<double>(value)); }
  static Double FromBits(std::uint64_t bits) { return Double(std::bit_cast<double>(bits)); }
  static Double Quotient(std::int64_t num, std::int64_t den);

  std::uint64_t Bits() const { return std::bit_cast<std::uint64_t>(v_); }
  // Nearest single, ties to even.
  Single ToSingle() const { return Single(static_cast<float>(v_)); }
  std::int64_t RoundToInt() const;
  std::int64_t Floor() const;

  friend Double operator+(Double a, Double b) { return Double(a.v_ + b.v_); }
  friend Double operator-(Double a, Double b) { return Double(a.v_ - b.v_); }
  friend Double operator*(Double a, Double b) { return Double(a.v_ * b.v_); }
  friend Double operator/(Double a, Double b) { return Double(a.v_ / b.v_); }
  friend Double operator-(Double a) { return Double(-a.v_); }
  friend bool operator==(Double a, Double b) { return a.v_ == b.v_; }
  friend bool operator<(Double a, Double b) { return a.v_ < b.v_; }
  friend bool operator<=(Double a, Double b) { return a.v_ <= b.v_; }
  friend bool operator>(Double a, Double b) { return a.v_ > b.v_; }
  friend bool operator>=(Double a, Double b) { return a.v_ >= b.v_; }

 private:
  constexpr explicit Double(double v) : v_(v) {}
  friend class Single;
  double v_ = 0.0;
};

inline Double Single::ToDouble() const { return Double(static_cast<double>(v_)); }

// True in the build that uses the hardware (and so needs a coprocessor).
inline constexpr bool kHardwareFloat = true;

}  // namespace beluna
