// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The names Windows keeps for devices in every folder: CON, PRN, AUX, NUL,
// COM1 to COM9, LPT1 to LPT9, CONIN$ and CONOUT$, in any letter case, with
// any extension, trailing blanks ignored. Plain text rules, built on every
// system so that they are tested everywhere; only Windows' file calls use
// them.
#pragma once

#include <string_view>

namespace beluna::system {

bool IsWindowsDeviceName(std::string_view part);

}  // namespace beluna::system
