// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The names Windows keeps for devices in every folder, and the names it
// writes a file under as they are written. Plain text rules, built on every
// system so that they are tested everywhere; only Windows' file calls use
// them.
#pragma once

#include <string_view>

namespace beluna::system {

// How a message says that a name fails the rules below.
inline constexpr std::string_view kNotAWindowsFileName = "not a valid file name on Windows";

// CON, PRN, AUX, NUL, COM1 to COM9 and COM¹ to COM³, LPT1 to LPT9 and LPT¹
// to LPT³, CONIN$ and CONOUT$, in any letter case, followed by any
// extension or a colon, trailing blanks ignored.
bool IsWindowsDeviceName(std::string_view part);

// Whether Windows writes a file named `part` (one folder's entry, UTF-8) as
// it is named: no device's name, no colon (a drive's or an alternate
// stream's), none of < > " | ? * and no control character, and no blank or
// dot at its end, which Windows drops.
bool IsWindowsFileName(std::string_view part);

// Whether every part of `path` ("\" and "/" both separate) is such a name,
// after what may begin it: a drive (C:), a share (\\server\share), or the
// long form of either (\\?\C:\, \\?\UNC\server\share). The device form
// \\.\ names devices only, and is refused.
bool IsWindowsFilePath(std::string_view path);

}  // namespace beluna::system
