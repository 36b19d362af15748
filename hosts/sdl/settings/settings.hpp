// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The player's settings: what the window machine reads at start from the
// settings file in the player's configuration folder, and writes back when the
// player changes it in the game (the menu, fullscreen, volume, mute). Nothing
// here changes what the game does for a given sequence of keys and clock
// ticks.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "hosts/common/controls/binding.hpp"
#include "hosts/common/controls/setting_change.hpp"
#include "hosts/os/places.hpp"

namespace beluna {

enum class Aspect { FourThree, Square };       // "4:3" (the default), "square"
enum class Scaling { Sharp, WholeMultiples };  // "sharp" (the default), "whole"

struct Settings {
  bool fullscreen = false;
  int windowWidth = 960;
  int windowHeight = 720;
  Aspect aspect = Aspect::FourThree;
  Scaling scaling = Scaling::Sharp;
  int volume = 100;  // per cent, 0 to 100
  bool mute = false;
  bool pauseOnFocusLoss = true;
  int speed = 100;               // [game]: the game speed, per cent
  bool keepRecords = true;       // [game] keep_records: every session kept in the state folder
  std::vector<Binding> keys;     // [keys]: physical key name = game key or machine action
  std::vector<Binding> buttons;  // [gamepad]: button or stick direction = the same
};

// What reading the file met, for the player to be told in the window.
struct SettingsRead {
  bool missing = false;               // no file yet: the game's first start here
  bool unreadable = false;            // a file that could not be read at all
  std::vector<std::string> problems;  // why, or each line not taken, "line N: why", in order
};

// Whether the window machine knows a physical key by `name` (SDL's names).
using KeyNameCheck = bool (*)(std::string_view name);

// $XDG_CONFIG_HOME/beluna/settings.ini, or ~/.config/beluna/settings.ini;
// %APPDATA%\BELUNA\settings.ini on Windows.
inline std::string SettingsPath() { return SettingsFilePlace().path; }

// Reads the file at `path`; a missing file gives the defaults. Each damaged
// or unknown entry gives one line on standard error naming the file and the
// line, in the file's order (a section it does not know once, at its
// heading), and that entry keeps its default. `isKeyName` tells the
// physical keys of [keys] the window knows. `read`, when given, learns
// whether there was a file and what was said of its lines.
Settings LoadSettings(const std::string& path, KeyNameCheck isKeyName,
                      SettingsRead* read = nullptr);

// Sets each of `changes` in the file at `path` in order, all or none (one
// without a name removes every entry of its section), keeping every other
// line as it stands (comments and entries this version does not know
// included), creating the file and its directory when missing; see
// settings_file.hpp for how the file is replaced. "" when saved; else why
// not, in a few words (a lock held elsewhere: "the settings cannot be saved
// now ..."), with a line on standard error that names the entries and the
// file too. The window saves through a SettingsSaver (settings_saver.hpp),
// off the game's thread.
std::string SaveSettings(const std::string& path, std::span<const SettingChange> changes);

}  // namespace beluna
