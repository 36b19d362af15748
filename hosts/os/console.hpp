// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The program's command line and console as the system hands them over.
#pragma once

#include <string>
#include <vector>

namespace beluna {

// The arguments as UTF-8 (on Windows from the wide-character command line,
// since `argv` holds them in the system's code page).
std::vector<std::string> Utf8Arguments(int argc, char** argv);

// The command prompt a record's first line is written for: a POSIX shell,
// or cmd on Windows.
enum class Prompt { PosixShell, Cmd };
Prompt SystemPrompt();

// A windowed program started from a console writes its --help, its
// headless runs and its error lines there (Windows: the parent's console,
// when the output is not already redirected), each line ended as on Linux;
// on Windows a console shows them in UTF-8 until the program ends.
void UseParentConsole();

}  // namespace beluna
