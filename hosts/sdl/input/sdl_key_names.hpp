// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The physical keys' names the settings file's [keys] takes: SDL's key
// names, asked of SDL without starting it.
#pragma once

#include <string_view>

namespace beluna {

// Whether SDL knows a key by `name` (such as "Left Ctrl", in any letter
// case).
bool IsSdlKeyName(std::string_view name);

}  // namespace beluna
