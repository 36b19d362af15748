// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The player's folders and the program's own, where the system keeps them,
// as UTF-8 paths.
#pragma once

#include <string>

namespace beluna {

// The folder of the running program, or "" when the system does not tell.
std::string ProgramFolder();

// The settings file, and where it is looked for in words, for --help.
struct SettingsPlace {
  std::string path;     // "" when the system names no place for it
  const char* rule;     // how the place is found
  const char* missing;  // what --help says when there is none
};
SettingsPlace SettingsFilePlace();

// The folder of what the game keeps for the player (the kept records, the
// best times): $XDG_STATE_HOME/beluna or ~/.local/state/beluna;
// %LOCALAPPDATA%\BELUNA on Windows. "" when the system names no place.
std::string StateFolder();

// Where the screenshot key writes; "" when the system names no such folder,
// for the reason kNoPicturesFolder gives.
std::string PicturesFolder();
extern const char* const kNoPicturesFolder;

}  // namespace beluna
