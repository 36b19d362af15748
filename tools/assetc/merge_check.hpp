// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The shared palette the game builds, by the game's own merge: every bank
// picture's colours merged in the game's load order, equal colours shared,
// the transparent colour taking no register, the greyed copies of the status
// icons greyed as the game greys them.
#pragma once

#include <map>
#include <string>

#include "tools/assetc/colour.hpp"

namespace beluna::assetc {

constexpr int kSharedRegisters = 235;  // registers 20 to 254

// The first picture file (in the game's load order) whose colours find no
// register left when these pictures (by name) are loaded; "" when all fit.
std::string SharedPaletteOverflow(const std::map<std::string, Picture>& pictures);

}  // namespace beluna::assetc
