// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Where the screenshot key writes: the player's pictures folder (the XDG
// pictures directory, the XDG_PICTURES_DIR of user-dirs.dirs in the config
// directory, else ~/Pictures; the Pictures known folder on Windows), under a
// name with the local time, beluna-YYYY-MM-DD-HHMMSS.png, and -2, -3 ... for
// more than one shot in a second.
#pragma once

#include <string>

#include "hosts/os/places.hpp"

namespace beluna {

inline std::string PicturesDirectory() { return PicturesFolder(); }

// A free path for a new screenshot in `directory` (created when missing);
// "" with `error` set when the directory cannot be made.
std::string NewScreenshotPath(const std::string& directory, std::string& error);

}  // namespace beluna
