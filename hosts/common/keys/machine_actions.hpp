// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// What the keys the machine keeps for itself do, by the names the settings
// file binds them with: these never reach the game.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace beluna {

enum class MachineAction { Menu, Fullscreen, Mute, Quieter, Louder, Screenshot };

// The action of a name (menu, fullscreen, mute, quieter, louder,
// screenshot, in any letter case), or none.
std::optional<MachineAction> MachineActionFromName(std::string_view name);

// The name of an action, as the settings file binds it.
std::string_view MachineActionName(MachineAction action);

// The names above as a list for messages.
std::string KnownMachineActions();

}  // namespace beluna
