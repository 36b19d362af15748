// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// What --help says, in the parts and the order of the manual page: how the
// program is run and its options (from their table), then the game's keys,
// the gamepads, the files used and the exit statuses.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "hosts/os/places.hpp"

namespace beluna {

// What the game is, how `program` is run, and the options by the runs they
// belong to.
std::string OptionsHelp(std::string_view program);

// `dataSearch`: the folders searched for the data directory, in order (the
// working directory, the program's folder and ../share/beluna beside it,
// then, when `installFolder`, where this build installs the game), each
// listed once; `settings`: the settings file and how its place is found.
std::string HelpFooter(const std::vector<std::string>& dataSearch, bool installFolder,
                       const SettingsPlace& settings);

}  // namespace beluna
