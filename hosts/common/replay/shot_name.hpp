// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The names a replay's shots may have. Scripts and records are shared with
// strangers, so a shot's name is relative, ends in .png, never climbs out of
// its folder with ".." and holds no control character; a record names the
// screenshots the window wrote by their file names.
//
// A script's name is checked as it is read, the same on every system; the
// shot folder checks each part again as the running system splits the name
// (on Windows "\" separates folders too, a colon names a drive or a stream,
// and a device's name, CON or NUL, stands in every folder).
#pragma once

#include <string>
#include <string_view>

#include "hosts/os/held_folder.hpp"

namespace beluna {

// Why a shot may not be written under `name` (not empty), or "" when it may.
std::string ShotNameProblem(std::string_view name);

// Why `part`, a folder or the file of a shot's name split at the
// separators of `rules`, names nothing inside the shots' folder: "" when it
// does.
std::string ShotPartProblem(std::string_view part, const NameRules& rules);

// The name a record gives the screenshot written at `path`: its file name,
// after the last of the separators of `rules`, so that the record replays
// on every system.
std::string_view RecordedShotName(std::string_view path, const NameRules& rules);

}  // namespace beluna
