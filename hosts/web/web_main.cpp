// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The page's program. The page starts it with no arguments for live play,
// or for a replay with the query's values:
//   --script TEXT [--start HH:MM:SS] [--max-ticks N]
// It reads the data directory packed into the page at /data, and tells the
// page how it ended.
#include <emscripten/emscripten.h>

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "game/program.hpp"
#include "hosts/common/command_line/option_values.hpp"
#include "hosts/web/page_bridge.hpp"
#include "hosts/web/page_replay.hpp"
#include "hosts/web/web_machine.hpp"
#include "platform/files/data_directory.hpp"
#include "platform/services/machine.hpp"
#include "platform/services/run.hpp"

namespace {

using namespace beluna;

// The replay's options from the page's arguments; false, with the reason on
// standard error, when one is not what it should be.
bool ReplayOptions(int argc, char** argv, HeadlessOptions& options) {
  if (argc % 2 == 0) {
    std::fprintf(stderr, "beluna: '%s' wants a value\n", argv[argc - 1]);
    return false;
  }
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string_view name = argv[i], value = argv[i + 1];
    std::uint64_t ticks = 0;
    if (name == "--script") {
      options.script = ParseReplayScript(value);
      if (!options.script.ok()) {
        std::fprintf(stderr, "beluna: the script: %s\n", options.script.error.c_str());
        return false;
      }
    } else if (name == "--start") {
      if (!ParseTimeOfDay(value, options.startSeconds)) {
        std::fprintf(stderr, "beluna: start wants a time of day HH:MM:SS, not '%s'\n", argv[i + 1]);
        return false;
      }
    } else if (name == "--max-ticks") {
      if (!ParseNumber(value, UINT64_MAX, ticks) || ticks == 0) {
        std::fprintf(stderr, "beluna: max-ticks wants a count of ticks, not '%s'\n", argv[i + 1]);
        return false;
      }
      options.maxTicks = ticks;
    } else {
      std::fprintf(stderr, "beluna: unknown option '%s'\n", argv[i]);
      return false;
    }
  }
  options.shot = &KeepShotInPage;
  return true;
}

int Run(int argc, char** argv) {
  SetFilePlaces(ChooseFilePlaces("", {"/"}));
  if (argc < 2) {
    const std::unique_ptr<Machine> machine = CreateWebMachine();
    return RunProgram(*machine, &ProgramEntry);
  }
  HeadlessOptions options;
  if (!ReplayOptions(argc, argv, options)) return kReplayErrorStatus;
  const auto machine = std::make_unique<PageReplayMachine>(std::move(options));
  return RunProgram(*machine, &ProgramEntry);
}

}  // namespace

// Where the page reads the screen as it stands (window.belunaScreen()).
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
