// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The bits of a value as another type of the same size: std::bit_cast where
// the standard library has it, the compiler's builtin (the same operation)
// where it does not, as in the browser build's library.
#pragma once

#include <bit>

namespace beluna {

template <typename To, typename From>
constexpr To BitCast(const From& from) noexcept {
#if defined(__cpp_lib_bit_cast)
  return std::bit_cast<To>(from);
#else
  return __builtin_bit_cast(To, from);
#endif
}

}  // namespace beluna
