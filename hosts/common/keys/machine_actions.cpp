// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The names of the machine's own actions.
#include "hosts/common/keys/machine_actions.hpp"

#include <utility>

#include "platform/services/ascii.hpp"

namespace beluna {
namespace {

constexpr std::pair<std::string_view, MachineAction> kActions[] = {
    {"menu", MachineAction::Menu},     {"fullscreen", MachineAction::Fullscreen},
    {"mute", MachineAction::Mute},     {"quieter", MachineAction::Quieter},
    {"louder", MachineAction::Louder}, {"screenshot", MachineAction::Screenshot},
};

}  // namespace

std::optional<MachineAction> MachineActionFromName(std::string_view name) {
  for (const auto& [actionName, action] : kActions) {
    if (SameIgnoringCase(actionName, name)) return action;
  }
  return std::nullopt;
}

std::string_view MachineActionName(MachineAction action) {
  for (const auto& [name, each] : kActions) {
    if (each == action) return name;
  }
  return {};
}

std::string KnownMachineActions() {
  std::string names;
  for (const auto& [name, action] : kActions)
    names += (names.empty() ? "" : ", ") + std::string(name);
  return names;
}

}  // namespace beluna
