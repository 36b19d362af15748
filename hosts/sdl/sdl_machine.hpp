// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The real machine: an SDL2 window showing the 320 x 200 screen at 4:3, the
// keyboard, gamepads and sound, on the live clock the page runs on too
// (hosts/common/live), paced by the monotonic timer; the player's session,
// recorded with --record, or a record or script played with --play.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "hosts/common/replay/replay_script.hpp"
#include "hosts/sdl/settings/settings.hpp"
#include "platform/services/machine.hpp"

namespace beluna {

struct WindowOptions {
  Settings settings;          // the file's, with the command line's options applied
  SettingsRead read;          // what reading the file met, told in the window
  std::string settingsPath;   // where changes made in the game are saved ("" : nowhere)
  std::string recordPath;     // --record: the replay script to write ("" : none)
  std::string dataDirectory;  // --data as given, for the record's first line
  // Where the player's sessions and best times are kept ("" : nowhere).
  std::string stateFolder;
  // --play: the script the window plays at the game's pace, keys typed
  // meanwhile ignored but Esc (which stops it) and F10 (which holds it and
  // lets it go on); its shots are not written. None for the player's own
  // session.
  std::optional<ReplayScript> play;
  std::uint32_t playStart = 12 * 3600;  // the time of day the played script starts at
  // --from-game: the played script's ticks before its game N's first frame
  // run at once, unseen and unheard; the watching begins there (0: at once).
  int fromGame = 0;
  // --speed: the game speed of this run, over a played record's own.
  bool speedGiven = false;
  // The font the game loads, which the menu and the notes write with.
  std::span<const std::uint8_t> font;
};

// Opens the window; returns null (with `error` set) when that fails.
std::unique_ptr<Machine> CreateSdlMachine(const WindowOptions& options, std::string& error);

// Plays `entry` in a window; the exit status. A record that cannot be
// written ends it with status 2 before any window opens, and one that stops
// as the session goes (a full disk) ends a session that would end with 0
// with 2; a window that cannot open ends it with status 1. Each is said on
// standard error.
int PlayInWindow(WindowOptions options, void (*entry)());

}  // namespace beluna
