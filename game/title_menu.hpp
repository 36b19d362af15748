// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The title screen with its walking scene and the four-item menu. It never
// returns: the program ends from here.
#pragma once

namespace beluna {

[[noreturn]] void RunTitleMenu();

}  // namespace beluna
