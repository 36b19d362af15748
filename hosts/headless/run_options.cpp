// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The script file of a --headless run, and the rest of its options.
#include "hosts/headless/run_options.hpp"

#include <cstdio>

#include "hosts/common/replay/script_file.hpp"

namespace beluna {

bool HeadlessRunOptions(const CommandLine& command, HeadlessOptions& options) {
  options.audioPath = command.audioPath;
  if (command.startSeconds) options.startSeconds = *command.startSeconds;
  if (command.maxTicks) options.maxTicks = *command.maxTicks;
  options.results = command.results;
  if (command.scriptPath.empty()) return true;
  options.script = ReadScriptFile(command.scriptPath);
  if (!options.script.ok()) {
    std::fprintf(stderr, "beluna: %s\n", options.script.error.c_str());
    return false;
  }
  return true;
}

}  // namespace beluna
