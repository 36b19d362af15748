// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The values the options take: times of day and counts.
#pragma once

#include <cstdint>
#include <string_view>

namespace beluna {

// HH:MM:SS as seconds since midnight; false for anything else.
bool ParseTimeOfDay(std::string_view text, std::uint32_t& seconds);

// Decimal digits only, at most `limit`; false for anything else.
bool ParseNumber(std::string_view text, std::uint64_t limit, std::uint64_t& value);

}  // namespace beluna
