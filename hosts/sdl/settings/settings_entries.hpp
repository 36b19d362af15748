// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The entries of the settings file: its sections and names, what each
// takes, and what it sets.
#pragma once

#include <string>
#include <string_view>

#include "hosts/sdl/settings/settings.hpp"

namespace beluna {

// Whether the settings have a section of that name (any letter case).
bool KnownSection(std::string_view section);

// What is said of a section the settings do not have, at its heading.
std::string UnknownSection(std::string_view section);

// Sets what the entry `name` = `value` of `section` (one the settings have,
// or "" before any heading) says; returns what is wrong with the entry, or
// "" when it is taken. A wrong entry changes nothing.
std::string ApplyEntry(Settings& settings, std::string_view section, std::string_view name,
                       std::string_view value, KeyNameCheck isKeyName);

}  // namespace beluna
