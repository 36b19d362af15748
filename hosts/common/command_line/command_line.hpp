// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The options of beluna and beluna-emu, and of the page's replays. An
// option's value follows it as the next word (unless that starts with
// "--") or after an '=' (--volume=40); the last value given counts.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace beluna {

struct CommandLine {
  bool headless = false;
  std::string dataDirectory;  // --data: "" to search for it

  // --headless runs; what is not given keeps the headless machine's default.
  std::string scriptPath;
  std::string audioPath;
  std::string shotsDirectory;                 // --shots: "" for the working directory
  std::optional<std::uint32_t> startSeconds;  // --start, as seconds since midnight (--play's too)
  std::optional<std::uint64_t> maxTicks;
  bool results = false;  // --results

  // Window runs: what this run takes instead of the settings file's.
  std::optional<bool> fullscreen;  // --fullscreen, --window (the last one given)
  bool mute = false;               // --mute
  std::optional<int> volume;
  std::optional<int> speed;  // --speed, per cent
  std::string recordPath;    // --record
  std::string playPath;      // --play: a record or script the window plays
  int fromGame = 0;          // --from-game: the game of the played record to start at (0: all)

  // --best [--all]: the best times printed, and every kept game.
  bool best = false;
  bool all = false;
};

// Reads the options of `argv` into `options`. Returns the status to end with
// at once: 0 after --help or --version, printed on standard output, or 2
// after a bad option, with the reason on standard error; nullopt to run.
// `helpFooter` gives what --help says after the options (the keys and the
// files); it is called only for --help.
std::optional<int> ParseCommandLine(int argc, const char* const* argv,
                                    const std::function<std::string()>& helpFooter,
                                    CommandLine& options);

}  // namespace beluna
