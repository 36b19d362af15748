// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// A replay script played on a live clock, for watching a recorded run: as
// the clock reaches a command's tick, it acts as a headless run does: a key
// goes into the key buffer, a shot to the run's sink, and a quit ends the
// run.
#pragma once

#include <cstddef>
#include <cstdint>

#include "hosts/headless/headless_machine.hpp"
#include "platform/services/keyboard.hpp"

namespace beluna {

class ScriptFeed {
 public:
  ScriptFeed(ReplayScript script, ShotSink shot);
  // Acts on every command due by clock tick `tick` (ticks since the run
  // began), in the script's order; keys go to `keys`. A quit ends the run
  // with status 0, a shot the sink refuses with kReplayErrorStatus.
  void RunUpTo(std::uint64_t tick, KeyBuffer& keys);

 private:
  ReplayScript script_;
  ShotSink shot_;
  std::size_t next_ = 0;
};

}  // namespace beluna
