// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Where the screenshot key writes: the XDG pictures directory (the
// XDG_PICTURES_DIR of user-dirs.dirs in the config directory, else
// ~/Pictures), under a name with the local time, beluna-YYYY-MM-DD-HHMMSS.png,
// and -2, -3 ... for more than one shot in a second.
#pragma once

#include <string>

namespace beluna {

// The XDG pictures directory, from the environment and the file above.
std::string PicturesDirectory();

// A free path for a new screenshot in `directory` (created when missing);
// "" with `error` set when the directory cannot be made.
std::string NewScreenshotPath(const std::string& directory, std::string& error);

}  // namespace beluna
