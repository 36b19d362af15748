// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Single- and double-precision values of the game.
//
// Every floating-point computation of the game goes through these two types.
// In beluna they wrap the hardware; in beluna-emu (BELUNA_SOFT_FLOAT) they
// hold IEEE-754 bit patterns and compute with the integer-only routines of
// platform/numbers/soft_float.hpp, so both programs get bit for bit the
// same results. Arithmetic rounds to nearest, ties to even; zeros are
// signed; subnormals are kept. Infinities and NaNs never arise in the game
// but have defined results (those of an x86-64 SSE unit).
#pragma once

#ifdef BELUNA_NUMBER_NEUTRAL
// Code compiled once for both programs may name the game's numbers (declare
// a function that takes one) but never hold or compute with them, since
// their representation is the number build's.
namespace beluna {
class Single;
class Double;
}  // namespace beluna
#else

#include <cstdint>

#include "platform/numbers/bit_cast.hpp"
#include "platform/numbers/soft_float.hpp"

namespace beluna {

namespace real_detail {

// The backend of each width: the stored value and its operations.
#ifdef BELUNA_SOFT_FLOAT
struct SingleOps {
  using Value = std::uint32_t;
  static constexpr Value FromBits(std::uint32_t bits) { return bits; }
  static constexpr std::uint32_t Bits(Value v) { return v; }
  static Value FromInt(std::int64_t i) { return soft::FromInt32(i); }
  static Value Add(Value a, Value b) { return soft::Add32(a, b); }
  static Value Sub(Value a, Value b) { return soft::Sub32(a, b); }
  static Value Mul(Value a, Value b) { return soft::Mul32(a, b); }
  static Value Div(Value a, Value b) { return soft::Div32(a, b); }
  static constexpr Value Neg(Value a) { return soft::Neg32(a); }
  static bool Equal(Value a, Value b) { return soft::Equal32(a, b); }
  static bool Less(Value a, Value b) { return soft::Less32(a, b); }
  static bool LessEqual(Value a, Value b) { return soft::LessEqual32(a, b); }
};
struct DoubleOps {
  using Value = std::uint64_t;
  static constexpr Value FromBits(std::uint64_t bits) { return bits; }
  static constexpr std::uint64_t Bits(Value v) { return v; }
  static Value FromInt(std::int64_t i) { return soft::FromInt64(i); }
  static Value Add(Value a, Value b) { return soft::Add64(a, b); }
  static Value Sub(Value a, Value b) { return soft::Sub64(a, b); }
  static Value Mul(Value a, Value b) { return soft::Mul64(a, b); }
  static Value Div(Value a, Value b) { return soft::Div64(a, b); }
  static constexpr Value Neg(Value a) { return soft::Neg64(a); }
  static bool Equal(Value a, Value b) { return soft::Equal64(a, b); }
  static bool Less(Value a, Value b) { return soft::Less64(a, b); }
  static bool LessEqual(Value a, Value b) { return soft::LessEqual64(a, b); }
};
inline std::uint64_t Widen(std::uint32_t v) { return soft::Widen(v); }
inline std::uint32_t Narrow(std::uint64_t v) { return soft::Narrow(v); }
inline constexpr bool kSoftFloat = true;
#else
template <typename T, typename B>
struct HardwareOps {
  using Value = T;
  static constexpr Value FromBits(B bits) { return BitCast<T>(bits); }
  static constexpr B Bits(Value v) { return BitCast<B>(v); }
  static Value FromInt(std::int64_t i) { return static_cast<T>(i); }
  static Value Add(Value a, Value b) { return a + b; }
  static Value Sub(Value a, Value b) { return a - b; }
  static Value Mul(Value a, Value b) { return a * b; }
  static Value Div(Value a, Value b) { return a / b; }
  static constexpr Value Neg(Value a) { return -a; }
  static bool Equal(Value a, Value b) { return a == b; }
  static bool Less(Value a, Value b) { return a < b; }
  static bool LessEqual(Value a, Value b) { return a <= b; }
};
using SingleOps = HardwareOps<float, std::uint32_t>;
using DoubleOps = HardwareOps<double, std::uint64_t>;
inline double Widen(float v) { return v; }
inline float Narrow(double v) { return static_cast<float>(v); }
inline constexpr bool kSoftFloat = false;
#endif

}  // namespace real_detail

class Double;

// An IEEE-754 binary32 value. The default value is +0.
class Single {
  using Ops = real_detail::SingleOps;

 public:
  constexpr Single() = default;
  // The integer rounded to the nearest single (exact up to 2^24).
  static Single FromInt(std::int64_t value) { return Single(Ops::FromInt(value)); }
  // The value whose IEEE-754 pattern is `bits`.
  static constexpr Single FromBits(std::uint32_t bits) { return Single(Ops::FromBits(bits)); }
  // The exact rational num / den rounded once to the nearest single; the
  // same integer routine in both builds. den = 0 gives an infinity (0 / 0 a
  // NaN).
  static Single Quotient(std::int64_t num, std::int64_t den) {
    return FromBits(soft::Quotient32(num, den));
  }

  // The IEEE-754 bit pattern.
  constexpr std::uint32_t Bits() const { return Ops::Bits(v_); }
  // The same value in double precision (exact).
  Double ToDouble() const;
  // Nearest integer, an exact half to the even neighbour (2.5 -> 2, 3.5 -> 4).
  // A NaN gives 0; values beyond the int64 range saturate.
  std::int64_t RoundToInt() const;
  // Largest integer not above the value; NaN and range as RoundToInt.
  std::int64_t Floor() const;

  // IEEE arithmetic, each result rounded once; comparisons are false when an
  // operand is a NaN, and -0 == +0.
  friend Single operator+(Single a, Single b) { return Single(Ops::Add(a.v_, b.v_)); }
  friend Single operator-(Single a, Single b) { return Single(Ops::Sub(a.v_, b.v_)); }
  friend Single operator*(Single a, Single b) { return Single(Ops::Mul(a.v_, b.v_)); }
  friend Single operator/(Single a, Single b) { return Single(Ops::Div(a.v_, b.v_)); }
  friend constexpr Single operator-(Single a) { return Single(Ops::Neg(a.v_)); }
  Single& operator+=(Single b) { return *this = *this + b; }
  Single& operator-=(Single b) { return *this = *this - b; }
  Single& operator*=(Single b) { return *this = *this * b; }
  Single& operator/=(Single b) { return *this = *this / b; }
  friend bool operator==(Single a, Single b) { return Ops::Equal(a.v_, b.v_); }
  friend bool operator<(Single a, Single b) { return Ops::Less(a.v_, b.v_); }
  friend bool operator<=(Single a, Single b) { return Ops::LessEqual(a.v_, b.v_); }
  friend bool operator>(Single a, Single b) { return Ops::Less(b.v_, a.v_); }
  friend bool operator>=(Single a, Single b) { return Ops::LessEqual(b.v_, a.v_); }

 private:
  constexpr explicit Single(Ops::Value v) : v_(v) {}
  friend class Double;
  Ops::Value v_{};
};

// An IEEE-754 binary64 value. The default value is +0.
class Double {
  using Ops = real_detail::DoubleOps;

 public:
  constexpr Double() = default;
  // The integer rounded to the nearest double (exact up to 2^53).
  static Double FromInt(std::int64_t value) { return Double(Ops::FromInt(value)); }
  // The value whose IEEE-754 pattern is `bits`.
  static constexpr Double FromBits(std::uint64_t bits) { return Double(Ops::FromBits(bits)); }
  // The exact rational num / den rounded once to the nearest double, as
  // Single::Quotient.
  static Double Quotient(std::int64_t num, std::int64_t den) {
    return FromBits(soft::Quotient64(num, den));
  }

  // The IEEE-754 bit pattern.
  constexpr std::uint64_t Bits() const { return Ops::Bits(v_); }
  // The nearest single, ties to even; beyond its range an infinity.
  Single ToSingle() const { return Single(real_detail::Narrow(v_)); }
  // As Single::RoundToInt and Single::Floor.
  std::int64_t RoundToInt() const;
  std::int64_t Floor() const;

  // As for Single.
  friend Double operator+(Double a, Double b) { return Double(Ops::Add(a.v_, b.v_)); }
  friend Double operator-(Double a, Double b) { return Double(Ops::Sub(a.v_, b.v_)); }
  friend Double operator*(Double a, Double b) { return Double(Ops::Mul(a.v_, b.v_)); }
  friend Double operator/(Double a, Double b) { return Double(Ops::Div(a.v_, b.v_)); }
  friend constexpr Double operator-(Double a) { return Double(Ops::Neg(a.v_)); }
  Double& operator+=(Double b) { return *this = *this + b; }
  Double& operator-=(Double b) { return *this = *this - b; }
  Double& operator*=(Double b) { return *this = *this * b; }
  Double& operator/=(Double b) { return *this = *this / b; }
  friend bool operator==(Double a, Double b) { return Ops::Equal(a.v_, b.v_); }
  friend bool operator<(Double a, Double b) { return Ops::Less(a.v_, b.v_); }
  friend bool operator<=(Double a, Double b) { return Ops::LessEqual(a.v_, b.v_); }
  friend bool operator>(Double a, Double b) { return Ops::Less(b.v_, a.v_); }
  friend bool operator>=(Double a, Double b) { return Ops::LessEqual(b.v_, a.v_); }

 private:
  constexpr explicit Double(Ops::Value v) : v_(v) {}
  friend class Single;
  Ops::Value v_{};
};

inline Double Single::ToDouble() const { return Double(real_detail::Widen(v_)); }

// True in the build that uses the hardware (and so needs a coprocessor).
inline constexpr bool kHardwareFloat = !real_detail::kSoftFloat;

}  // namespace beluna

#endif  // BELUNA_NUMBER_NEUTRAL
