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
  using Pattern = std::uint32_t;
  static constexpr Value FromBits(Pattern bits) { return bits; }
  static constexpr Pattern Bits(Value v) { return v; }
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
  using Pattern = std::uint64_t;
  static constexpr Value FromBits(Pattern bits) { return bits; }
  static constexpr Pattern Bits(Value v) { return v; }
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
  using Pattern = B;
  static constexpr Value FromBits(Pattern bits) { return BitCast<T>(bits); }
  static constexpr Pattern Bits(Value v) { return BitCast<B>(v); }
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

// What Single and Double share: the stored value, its bit pattern and the
// arithmetic and comparisons, for `Derived` (the type itself, which derives
// from this) over the backend `Ops`.
template <typename Derived, typename Ops>
class Real {
 public:
  using Pattern = typename Ops::Pattern;

  // The integer rounded to the nearest value of the type (exact up to 2^24
  // for a single, 2^53 for a double).
  static Derived FromInt(std::int64_t value) { return Make(Ops::FromInt(value)); }
  // The value whose IEEE-754 pattern is `bits`.
  static constexpr Derived FromBits(Pattern bits) { return Make(Ops::FromBits(bits)); }
  // The IEEE-754 bit pattern.
  constexpr Pattern Bits() const { return Ops::Bits(v_); }

  // IEEE arithmetic, each result rounded once; comparisons are false when an
  // operand is a NaN, and -0 == +0.
  friend Derived operator+(Derived a, Derived b) { return Make(Ops::Add(a.v_, b.v_)); }
  friend Derived operator-(Derived a, Derived b) { return Make(Ops::Sub(a.v_, b.v_)); }
  friend Derived operator*(Derived a, Derived b) { return Make(Ops::Mul(a.v_, b.v_)); }
  friend Derived operator/(Derived a, Derived b) { return Make(Ops::Div(a.v_, b.v_)); }
  friend constexpr Derived operator-(Derived a) { return Make(Ops::Neg(a.v_)); }
  Derived& operator+=(Derived b) { return Self() = Self() + b; }
  Derived& operator-=(Derived b) { return Self() = Self() - b; }
  Derived& operator*=(Derived b) { return Self() = Self() * b; }
  Derived& operator/=(Derived b) { return Self() = Self() / b; }
  friend bool operator==(Derived a, Derived b) { return Ops::Equal(a.v_, b.v_); }
  friend bool operator<(Derived a, Derived b) { return Ops::Less(a.v_, b.v_); }
  friend bool operator<=(Derived a, Derived b) { return Ops::LessEqual(a.v_, b.v_); }
  friend bool operator>(Derived a, Derived b) { return Ops::Less(b.v_, a.v_); }
  friend bool operator>=(Derived a, Derived b) { return Ops::LessEqual(b.v_, a.v_); }

 protected:
  using Value = typename Ops::Value;

  constexpr Real() = default;
  // The number holding `v`, and the value a number holds.
  static constexpr Derived Make(Value v) {
    Derived made;
    made.v_ = v;
    return made;
  }
  constexpr Value Raw() const { return v_; }

 private:
  Derived& Self() { return static_cast<Derived&>(*this); }

  Value v_{};
};

}  // namespace real_detail

class Double;

// An IEEE-754 binary32 value. The default value is +0.
class Single : public real_detail::Real<Single, real_detail::SingleOps> {
 public:
  constexpr Single() = default;
  // The exact rational num / den rounded once to the nearest single; the
  // same integer routine in both builds. den = 0 gives an infinity (0 / 0 a
  // NaN).
  static Single Quotient(std::int64_t num, std::int64_t den) {
    return FromBits(soft::Quotient32(num, den));
  }

  // The same value in double precision (exact).
  Double ToDouble() const;
  // Nearest integer, an exact half to the even neighbour (2.5 -> 2, 3.5 -> 4).
  // A NaN gives 0; values beyond the int64 range saturate.
  std::int64_t RoundToInt() const;
  // Largest integer not above the value; NaN and range as RoundToInt.
  std::int64_t Floor() const;

 private:
  friend class Double;
};

// An IEEE-754 binary64 value. The default value is +0.
class Double : public real_detail::Real<Double, real_detail::DoubleOps> {
 public:
  constexpr Double() = default;
  // The exact rational num / den rounded once to the nearest double, as
  // Single::Quotient.
  static Double Quotient(std::int64_t num, std::int64_t den) {
    return FromBits(soft::Quotient64(num, den));
  }

  // The nearest single, ties to even; beyond its range an infinity.
  Single ToSingle() const { return Single::Make(real_detail::Narrow(Raw())); }
  // As Single::RoundToInt and Single::Floor.
  std::int64_t RoundToInt() const;
  std::int64_t Floor() const;

 private:
  friend class Single;
};

inline Double Single::ToDouble() const { return Double::Make(real_detail::Widen(Raw())); }

// True in the build that uses the hardware (and so needs a coprocessor).
inline constexpr bool kHardwareFloat = !real_detail::kSoftFloat;

}  // namespace beluna

#endif  // BELUNA_NUMBER_NEUTRAL
