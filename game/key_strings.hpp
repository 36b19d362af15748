// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The key strings the game's screens act on.
#pragma once

#include <string_view>

namespace beluna::keys {

using namespace std::string_view_literals;

inline constexpr std::string_view kEsc = "\x1b"sv;
inline constexpr std::string_view kEnter = "\r"sv;
inline constexpr std::string_view kSpace = " "sv;
inline constexpr std::string_view kLane1 = "1"sv;
inline constexpr std::string_view kLane2 = "2"sv;
inline constexpr std::string_view kLane3 = "3"sv;
// Keys without a character: character 0, then the scan code.
inline constexpr std::string_view kUp = "\0H"sv;
inline constexpr std::string_view kDown = "\0P"sv;
inline constexpr std::string_view kLeft = "\0K"sv;
inline constexpr std::string_view kRight = "\0M"sv;
inline constexpr std::string_view kF10 = "\0D"sv;  // scan code 68

}  // namespace beluna::keys
