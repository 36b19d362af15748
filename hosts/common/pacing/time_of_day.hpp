// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The wall clock's time of day, where a live run's clock starts.
#pragma once

#include <cstdint>

namespace beluna {

// Whole seconds since local midnight by the wall clock: a window's or a
// page's clock starts on a whole second, as a replay's --start does.
std::uint32_t LocalTimeOfDaySeconds();

}  // namespace beluna
