// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The table of the options.
#include "hosts/common/command_line/option_table.hpp"

#include <cstdint>
#include <string>

#include "hosts/common/command_line/option_values.hpp"
#include "hosts/common/live/game_speed.hpp"

namespace beluna {
namespace {

constexpr std::uint64_t kMaxVolume = 100;

// --help and --version.
template <bool OptionsRead::*field>
bool Ask(std::string_view, OptionsRead& read) {
  read.*field = true;
  return true;
}

// An option without a value: sets `field` of the command line to `to`.
template <auto field, bool to = true>
bool Flag(std::string_view, OptionsRead& read) {
  read.line.*field = to;
  return true;
}

// A file or folder name, taken as it stands.
template <std::string CommandLine::*field>
bool TakeText(std::string_view value, OptionsRead& read) {
  read.line.*field = value;
  return true;
}

bool TakeVolume(std::string_view value, OptionsRead& read) {
  std::uint64_t volume = 0;
  if (!ParseNumber(value, kMaxVolume, volume)) return false;
  read.line.volume = static_cast<int>(volume);
  return true;
}

bool TakeSpeed(std::string_view value, OptionsRead& read) {
  std::uint64_t speed = 0;
  if (!ParseNumber(value, 100, speed) || !IsGameSpeed(static_cast<int>(speed))) return false;
  read.line.speed = static_cast<int>(speed);
  return true;
}

bool TakeStart(std::string_view value, OptionsRead& read) {
  std::uint32_t seconds = 0;
  if (!ParseTimeOfDay(value, seconds)) return false;
  read.line.startSeconds = seconds;
  return true;
}

bool TakeFromGame(std::string_view value, OptionsRead& read) {
  std::uint64_t game = 0;
  if (!ParseNumber(value, 1u << 20, game) || game == 0) return false;
  read.line.fromGame = static_cast<int>(game);
  return true;
}

bool TakeMaxTicks(std::string_view value, OptionsRead& read) {
  std::uint64_t ticks = 0;
  if (!ParseNumber(value, UINT64_MAX, ticks) || ticks == 0) return false;
  read.line.maxTicks = ticks;
  return true;
}

constexpr Option kOptions[] = {
    {"--help", "-h", "", "Show this help and exit", Runs::Both, "", &Ask<&OptionsRead::help>},
    {"--version", "", "", "Show the version and exit", Runs::Both, "", &Ask<&OptionsRead::version>},
    {"--data", "", "DIR", "Read the game's files from the data directory DIR", Runs::Both,
     "a data directory", &TakeText<&CommandLine::dataDirectory>},
    {"--fullscreen", "", "", "Start fullscreen", Runs::Window, "", &Flag<&CommandLine::fullscreen>},
    {"--window", "", "", "Start in a window", Runs::Window, "",
     &Flag<&CommandLine::fullscreen, false>},
    {"--mute", "", "", "Start with the sound off", Runs::Window, "", &Flag<&CommandLine::mute>},
    {"--volume", "", "N", "The sound's volume, 0 to 100", Runs::Window, "a number from 0 to 100",
     &TakeVolume},
    {"--speed", "", "PERCENT", "The game speed: 100 (the default), 90, 80, 70, 60 or 50",
     Runs::Window, "100, 90, 80, 70, 60 or 50 (per cent)", &TakeSpeed},
    {"--record", "", "FILE", "Write the session to FILE as a replay script", Runs::Window,
     "a file to write the session to", &TakeText<&CommandLine::recordPath>},
    {"--play", "", "FILE", "Play the record or replay script FILE in the window", Runs::Window,
     "a record or script to play", &TakeText<&CommandLine::playPath>},
    {"--from-game", "", "N", "With --play: start at the record's game N, its ticks before at once",
     Runs::Window, "a game's number from 1", &TakeFromGame},
    {"--best", "", "", "Print the best times, and how to watch and share each, and exit",
     Runs::Both, "", &Flag<&CommandLine::best>},
    {"--all", "", "", "With --best: every game of the kept sessions too", Runs::Both, "",
     &Flag<&CommandLine::all>},
    {"--headless", "", "", "Run without a window, from a script", Runs::Headless, "",
     &Flag<&CommandLine::headless>},
    {"--script", "", "FILE", "Play the replay script FILE", Runs::Headless, "a script file",
     &TakeText<&CommandLine::scriptPath>},
    {"--audio", "", "FILE.wav", "Write the speaker's sound to FILE.wav", Runs::Headless,
     "a file to write the sound to", &TakeText<&CommandLine::audioPath>},
    {"--shots", "", "DIR", "Write the script's shots in DIR (the working directory)",
     Runs::Headless, "a folder to write the shots in", &TakeText<&CommandLine::shotsDirectory>},
    {"--start", "", "HH:MM:SS", "The time of day the clock starts at (12:00:00)", Runs::Headless,
     "a time of day HH:MM:SS", &TakeStart},
    {"--max-ticks", "", "N", "End with status 3 at tick N (200000)", Runs::Headless,
     "a count of ticks", &TakeMaxTicks},
    {"--results", "", "", "Print a line for each game as its end panel appears", Runs::Headless, "",
     &Flag<&CommandLine::results>},
};

}  // namespace

std::span<const Option> TheOptions() { return kOptions; }

}  // namespace beluna
