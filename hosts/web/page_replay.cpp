// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The page's replay machine and its shot sink.
#include "hosts/web/page_replay.hpp"

#include <emscripten/emscripten.h>

#include <utility>

#include "hosts/web/page_bridge.hpp"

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

bool KeepShotInPage(const std::string& name, const Screen& screen, std::string&) {
  beluna_page_shot(name.c_str(), screen.pixels.data(), screen.palette[0].data());
  return true;
}

}  // namespace beluna
