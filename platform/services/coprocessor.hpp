// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Whether the processor has the floating-point hardware this program needs.
#pragma once

namespace beluna {

bool HasCoprocessor();

// True when this build computes with floating-point hardware (beluna) and
// the processor has none; beluna-emu never needs it.
bool CoprocessorMissing();

}  // namespace beluna
