// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The screenshot key's files, and the shape of its pictures: in the
// player's pictures folder (PicturesFolder, hosts/os/places.hpp), under a
// name with the local time, beluna-YYYY-MM-DD-HHMMSS.png, and -2, -3 ...
// for more than one shot in a second. Each file is made new, never one
// already there and never through a symbolic link planted under its name,
// so that two windows shooting in the same second both keep their pictures.
#pragma once

#include <string>

#include "hosts/common/shots/png_shot.hpp"
#include "hosts/sdl/settings/settings.hpp"

namespace beluna {

// beluna-YYYY-MM-DD-HHMMSS of the local time now.
std::string ScreenshotStamp();

// A screenshot as the player sees the picture: each pixel 5 columns by 6
// rows at 4:3 (1600 x 1200), 5 by 5 with square pixels (1600 x 1000).
ShotScale ScreenshotScale(Aspect aspect);

struct NewFile {
  int fd = -1;       // open for writing; -1 when no file could be made
  std::string path;  // its path
};

// Makes the file STAMP.png in `directory` (made when missing), or the first
// of STAMP-2.png, STAMP-3.png ... not taken; fd -1, with the reason in
// `error`, when none can be made.
NewFile CreateScreenshotFile(const std::string& directory, const std::string& stamp,
                             std::string& error);

// Writes the screen into `file` at `scale` and closes it; false, with the
// reason in `error` and the file removed, when it cannot.
bool WriteScreenshot(NewFile& file, const Screen& screen, ShotScale scale, std::string& error);

}  // namespace beluna
