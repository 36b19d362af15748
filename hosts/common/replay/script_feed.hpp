// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// A replay script's commands as the clock reaches their ticks: a key goes
// into the key buffer, a shot to the run's sink, and a quit ends the run.
// The headless machine plays a script on its virtual clock with it, and the
// page a watched record on its live one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "hosts/common/replay/replay_script.hpp"
#include "platform/services/keyboard.hpp"
#include "platform/services/machine.hpp"

namespace beluna {

// Takes the screen of a `T shot NAME` command; false, with the reason in
// `error`, when it cannot (the run then ends with status 2).
using ShotSink =
    std::function<bool(const std::string& name, const Screen& screen, std::string& error)>;

// Exit status of a broken replay (a malformed script, a shot that cannot be
// written).
inline constexpr int kReplayErrorStatus = 2;

class ScriptFeed {
 public:
  ScriptFeed(ReplayScript script, ShotSink shot);
  // Acts on every command due by clock tick `tick` (ticks since the run
  // began), in the script's order; keys go to `keys`. A quit ends the run
  // with status 0; a shot the sink refuses, or any shot without a sink, with
  // kReplayErrorStatus.
  void RunUpTo(std::uint64_t tick, KeyBuffer& keys);
  // The speed a record noted last by clock tick `tick`, once: none when no
  // note has come since the last call.
  std::optional<int> SpeedDue(std::uint64_t tick);
  // True once every command has acted.
  bool Done() const { return next_ >= script_.commands.size(); }

 private:
  ReplayScript script_;
  ShotSink shot_;
  std::size_t next_ = 0;
  std::size_t nextSpeed_ = 0;
};

}  // namespace beluna
