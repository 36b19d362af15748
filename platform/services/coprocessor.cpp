// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The floating-point unit check through CPUID (feature bit 0 of leaf 1).
#include "platform/services/coprocessor.hpp"

#include "platform/numbers/real.hpp"

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#endif

namespace beluna {

bool HasCoprocessor() {
#if defined(__x86_64__) || defined(__i386__)
  unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
  if (!__get_cpuid(1, &eax, &ebx, &ecx, &edx)) return false;
  return (edx & 1u) != 0;
#else
  return true;
#endif
}

bool CoprocessorMissing() { return kHardwareFloat && !HasCoprocessor(); }

}  // namespace beluna
