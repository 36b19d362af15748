// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Start-up to the intro's first frame: the whole loading sequence on the
// build's data directory, run headless and ended at the first clock tick
// (the intro's first wait, with the picture on the screen).
#include <benchmark/benchmark.h>

#include <utility>

#include "game/program.hpp"
#include "hosts/common/replay/replay_script.hpp"
#include "hosts/headless/headless_machine.hpp"
#include "platform/files/files.hpp"
#include "platform/services/run.hpp"

namespace {

using namespace beluna;

void StartUpToTheIntro(benchmark::State& state) {
  SetFileRoot(BELUNA_BINARY_DIR);
  for (auto _ : state) {
    HeadlessOptions options;
    options.script = ParseReplayScript("1 quit\n");
    HeadlessMachine machine(std::move(options));
    if (RunProgram(machine, &ProgramEntry) != 0) {
      state.SkipWithError("start-up failed: is the data directory built?");
      break;
    }
  }
}
BENCHMARK(StartUpToTheIntro)->Unit(benchmark::kMillisecond);

}  // namespace
