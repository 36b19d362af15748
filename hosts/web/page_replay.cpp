// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The page's replay machine.
#include "hosts/web/page_replay.hpp"

#include <emscripten/emscripten.h>

#include <utility>

namespace beluna {
namespace {

// The longest the replay runs before the browser gets its turn.
constexpr double kRunMs = 20;

}  // namespace

PageReplayMachine::PageReplayMachine(HeadlessOptions options)
    : HeadlessMachine(std::move(options)), lastYield_(emscripten_get_now()) {}

void PageReplayMachine::Idle() {
  HeadlessMachine::Idle();
  if (emscripten_get_now() - lastYield_ < kRunMs) return;
  presenter_.Present(TheScreen());
  emscripten_sleep(0);
  lastYield_ = emscripten_get_now();
}

}  // namespace beluna
