// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// What --help says after the options: the game's keys and the files used.
#pragma once

#include <string>
#include <vector>

namespace beluna {

// `dataSearch`: the folders searched for the data directory, in order;
// `settingsPath`: the settings file ("" when there is none).
std::string HelpFooter(const std::vector<std::string>& dataSearch, const std::string& settingsPath);

}  // namespace beluna
