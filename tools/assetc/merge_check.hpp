// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The shared palette the game builds: every bank picture's colours merged
// in load order, equal colours shared, the transparent colour taking no
// register, and the greyed copies of the status icons.
#pragma once

#include <map>
#include <string>

#include "tools/assetc/colour.hpp"

namespace beluna::assetc {

constexpr int kSharedRegisters = 235;  // registers 20 to 254

// Registers the game's load order allocates for these pictures (by name).
int SharedRegistersUsed(const std::map<std::string, Picture>& pictures);

}  // namespace beluna::assetc
