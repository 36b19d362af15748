// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The replay script of a headless run: one command per line,
//   T key NAME   T shot FILE   T quit
// with blank lines ignored and '#' starting a comment, on a line of its own
// or after a command.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace beluna {

struct ReplayCommand {
  enum class Kind { Key, Shot, Quit };
  std::uint64_t tick = 0;
  Kind kind = Kind::Quit;
  std::string argument;  // the key string, or the shot's file name
  int line = 0;
};

struct ReplayScript {
  std::vector<ReplayCommand> commands;  // ordered by tick, file order within a tick
  std::string error;                    // "line N: ..." when the script is malformed
  bool ok() const { return error.empty(); }
};

ReplayScript ParseReplayScript(std::string_view text);

}  // namespace beluna
