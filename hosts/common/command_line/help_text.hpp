// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// What --help says: the options (from their table), then the game's keys
// and the files used.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace beluna {

// What the game is, how `program` is run, and the options by the runs they
// belong to.
std::string OptionsHelp(std::string_view program);

// `dataSearch`: the folders searched for the data directory, in order;
// `settingsPath`: the settings file ("" when there is none).
std::string HelpFooter(const std::vector<std::string>& dataSearch, const std::string& settingsPath);

}  // namespace beluna
