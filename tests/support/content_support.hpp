// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Reading the compiled data directory in the content tests: the pictures the
// game loads and how (from its own picture table), the room the screen's
// layout leaves each one, and the CR LF lines of the text files.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace beluna::testing {

enum class Loading {
  Transparent,  // into a bank, the top-left pixel's colour transparent
  Opaque,       // into a bank, every colour shown
  Direct,       // decoded straight to the screen with its own palette
};

struct PictureLoad {
  std::string name;  // file name in data/ without ".pcx"
  Loading loading;
  int frames;
  bool grey;  // loaded with its colours greyed
};

// Every load of a picture in the game's order: the backdrop's, the sprites'
// (greyed copies and second loads among them), then the intro.
const std::vector<PictureLoad>& PictureLoads();
// Each picture once, as the game first loads it.
std::vector<PictureLoad> Pictures();
// The frames of a picture's strip, 1 for a single picture.
int FramesOf(std::string_view name);

// The room a picture's place on the screen leaves it. These limits come from
// the screens' layout, not from the code, so the content is checked against
// something the asset compiler does not also read.
struct PictureLimit {
  std::string_view name;
  int maxFrameWidth;
  int maxHeight;
};
// The limit of a picture; fails the test and gives none when the layout has
// no place for it.
const PictureLimit* LimitOf(std::string_view name);

// A text file of data/ split at CR LF; a line end of LF alone is reported
// in `error`.
std::vector<std::string> ReadCrLfLines(const std::filesystem::path& path, std::string& error);

}  // namespace beluna::testing
