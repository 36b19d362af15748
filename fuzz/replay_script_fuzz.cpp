// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Fuzzes the replay script parser and checks what it promises: a script that
// parses holds commands ordered by tick with a key string or a file name
// where one belongs; a script that does not holds no commands and names the
// line at fault.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "hosts/common/replay/replay_script.hpp"

using namespace beluna;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const ReplayScript script = ParseReplayScript(text);
  if (!script.ok()) {
    if (!script.commands.empty() || script.error.rfind("line ", 0) != 0) __builtin_trap();
    return 0;
  }
  std::uint64_t lastTick = 0;
  std::uint64_t lastLine = 0;
  for (const ReplayCommand& command : script.commands) {
    if (command.tick < lastTick) __builtin_trap();
    if (command.tick == lastTick && command.line < lastLine) __builtin_trap();
    switch (command.kind) {
      case ReplayCommand::Kind::Key:
        if (command.argument.empty() || command.argument.size() > 2) __builtin_trap();
        break;
      case ReplayCommand::Kind::Shot: {
        // Never a name that leaves its folder.
        const std::string& name = command.argument;
        if (name.empty() || name.front() == '/' || !name.ends_with(".png") || name == ".." ||
            name.starts_with("../") || name.find("/../") != std::string::npos ||
            name.find('\0') != std::string::npos) {
          __builtin_trap();
        }
        break;
      }
      case ReplayCommand::Kind::Quit:
        if (!command.argument.empty()) __builtin_trap();
        break;
    }
    lastTick = command.tick;
    lastLine = command.line;
  }
  return 0;
}
