// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// A contact sheet: every picture, each strip frame apart, and the greyed
// status icons, three times as wide and 3.6 times as tall on one PNG, as
// the game's 4:3 screen shows them, for judging the art.
#pragma once

#include <string>

#include "tools/assetc/content.hpp"

namespace beluna::assetc {

void WriteContactSheet(const Content& content, const std::string& path);

}  // namespace beluna::assetc
