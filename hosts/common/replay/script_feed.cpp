// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The commands of a script, tick by tick.
#include "hosts/common/replay/script_feed.hpp"

#include <cstdio>
#include <string>
#include <utility>

#include "platform/services/errors.hpp"
#include "platform/services/machine.hpp"

namespace beluna {

// Walks the script's commands and its speed notes, both ordered by tick, with a cursor for each
// that only moves forward, so a later tick catches up on whatever fell due in between.
ScriptFeed::ScriptFeed(ReplayScript script, ShotSink shot)
    : script_(std::move(script)), shot_(std::move(shot)) {}

void ScriptFeed::RunUpTo(std::uint64_t tick, KeyBuffer& keys) {
  for (; next_ < script_.commands.size() && script_.commands[next_].tick <= tick; ++next_) {
    const ReplayCommand& command = script_.commands[next_];
    // The throw leaves next_ on the quit itself, so Done() stays false and commands after it, even
    // of the same tick, do not act.
    if (command.kind == ReplayCommand::Kind::Quit) throw ProgramExit{0};
    if (command.kind == ReplayCommand::Kind::Key) {
      keys.Push(command.argument);
      continue;
    }
    std::string error = "this run keeps no shots";
    if (!shot_ || !shot_(command.argument, TheScreen(), error)) {
      std::fprintf(stderr, "beluna: %s\n", error.c_str());
      throw ProgramExit{kReplayErrorStatus};
    }
  }
}

std::optional<int> ScriptFeed::SpeedDue(std::uint64_t tick) {
  std::optional<int> due;
  // With notes of 50 at tick 10 and 200 at tick 20, a first call at tick 25 gives 200.
  for (; nextSpeed_ < script_.speeds.size() && script_.speeds[nextSpeed_].tick <= tick;
       ++nextSpeed_) {
    due = script_.speeds[nextSpeed_].percent;
  }
  return due;
}

}  // namespace beluna
