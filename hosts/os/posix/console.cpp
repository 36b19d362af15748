// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// A POSIX program's arguments are UTF-8 bytes already, and its console is
// its standard output.
#include "hosts/os/console.hpp"

namespace beluna {

std::vector<std::string> Utf8Arguments(int argc, char** argv) { return {argv, argv + argc}; }

Prompt SystemPrompt() { return Prompt::PosixShell; }

void UseParentConsole() {}

}  // namespace beluna
