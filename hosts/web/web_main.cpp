// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The page's program. The page starts it with no arguments for live play,
// or for a replay with the options of a --headless run, the query's script
// written to a file of the program's own:
//   --headless --script FILE [--start=HH:MM:SS] [--max-ticks=N]
// and to watch a recorded run with the page's own word before those, which
// may name the game to watch from (from 1):
//   --watch[=GAME] --headless --script FILE [--start=HH:MM:SS]
// It reads the data directory packed into the page at /data, and tells the
// page how it ended.
#include <emscripten/emscripten.h>

#include <charconv>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "game/program.hpp"
#include "hosts/common/command_line/command_line.hpp"
#include "hosts/headless/run_options.hpp"
#include "hosts/web/page_bridge.hpp"
#include "hosts/web/page_calls.hpp"
#include "hosts/web/page_replay.hpp"
#include "hosts/web/page_shots.hpp"
#include "hosts/web/web_machine.hpp"
#include "platform/files/data_directory.hpp"
#include "platform/services/machine.hpp"
#include "platform/services/run.hpp"

namespace {

using namespace beluna;

// The game a --watch=GAME names, 0 for none or one out of its range.
int WatchedGame(std::string_view word) {
  int game = 0;
  if (word.size() > 8) {
    const std::string_view digits = word.substr(8);
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), game);
    if (error != std::errc() || end != digits.data() + digits.size() || game < 0) game = 0;
  }
  return game;
}

int Run(int argc, char** argv) {
  const std::string_view first = argc > 1 ? argv[1] : "";
  const bool watch = first == "--watch" || first.starts_with("--watch=");
  const int fromGame = watch ? WatchedGame(first) : 0;
  if (watch) {
    argv[1] = argv[0];
    ++argv;
    --argc;
  }
  CommandLine command;
  const auto noFooter = [] { return std::string(); };
  if (const auto status = ParseCommandLine(argc, argv, noFooter, command)) return *status;
  SetFilePlaces(ChooseFilePlaces(command.dataDirectory, {"/"}));
  if (!command.headless) {
    const std::unique_ptr<Machine> machine = CreateWebMachine();
    return RunProgram(*machine, &ProgramEntry);
  }
  HeadlessOptions options;
  if (!HeadlessRunOptions(command, options)) return kReplayErrorStatus;
  options.shot = PageShots();
  const std::unique_ptr<Machine> machine =
      watch ? CreateWatchMachine(std::move(options), fromGame)
            : std::make_unique<PageReplayMachine>(std::move(options));
  return RunProgram(*machine, &ProgramEntry);
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE const std::uint8_t* beluna_screen_pixels() {
  return TheScreen().pixels.data();
}
extern "C" EMSCRIPTEN_KEEPALIVE const std::uint8_t* beluna_screen_palette() {
  return TheScreen().palette[0].data();
}

int main(int argc, char** argv) {
  const int status = Run(argc, argv);
  beluna_page_ended(status);
  return status;
}
