// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// One change to the player's settings, in the words of the settings file:
// what the player's menu asks of its host, and what the window saves.
#pragma once

#include <string>
#include <string_view>

namespace beluna {

struct SettingChange {
  std::string_view section;
  // The entry to set to `value`; "" to remove every entry of the section
  // (the bindings going back to the defaults).
  std::string_view name;
  std::string value;
};

}  // namespace beluna
