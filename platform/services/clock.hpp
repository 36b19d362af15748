// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The clock value the game reads: seconds since midnight, changing only at
// a clock tick.
#pragma once

#include <cstdint>

#include "platform/numbers/real.hpp"
#include "platform/services/ticks.hpp"

namespace beluna {

// The clock value at a tick count: hundredths H = floor(T x 6553600 / 1193182),
// read as H / 100 rounded to the nearest single.
Single ClockValueAt(std::uint32_t ticks);

}  // namespace beluna
