// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The names a replay's shots may have. Scripts and records are shared with
// strangers, so a shot's name is relative, ends in .png, never climbs out of
// its folder with ".." and holds no control character; a record names the
// screenshots the window wrote by their file names.
#pragma once

#include <string>
#include <string_view>

namespace beluna {

// Why a shot may not be written under `name` (not empty), or "" when it may.
std::string ShotNameProblem(std::string_view name);

// The name a record gives the screenshot written at `path`: its file name.
std::string_view RecordedShotName(std::string_view path);

}  // namespace beluna
