// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// A windowed program's command line from the wide-character API, and the
// console of the program that started it.
#include "hosts/os/console.hpp"

#include <fcntl.h>
#include <io.h>
#include <windows.h>
#include <shellapi.h>

#include <cstdio>
#include <cstdlib>

#include "system/windows/wide.hpp"

namespace beluna {
namespace {

// The console's code page before the program set UTF-8, 0 for none.
UINT gConsoleCodePage = 0;

void RestoreCodePage() { SetConsoleOutputCP(gConsoleCodePage); }

bool Redirected(DWORD which) {
  const HANDLE handle = GetStdHandle(which);
  return handle != nullptr && handle != INVALID_HANDLE_VALUE;
}

}  // namespace

std::vector<std::string> Utf8Arguments(int argc, char** argv) {
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  if (wide == nullptr) return {argv, argv + argc};
  std::vector<std::string> arguments;
  for (int i = 0; i < count; ++i) arguments.push_back(system::Narrow(wide[i]));
  LocalFree(wide);
  return arguments;
}

Prompt SystemPrompt() { return Prompt::Cmd; }

void UseParentConsole() {
  // Output already sent to a file or a pipe stays there; a program started
  // from a console's prompt has none and writes to that console.
  const bool output = Redirected(STD_OUTPUT_HANDLE), errors = Redirected(STD_ERROR_HANDLE);
  if ((!output || !errors) && AttachConsole(ATTACH_PARENT_PROCESS)) {
    if (!output) std::freopen("CONOUT$", "w", stdout);
    if (!errors) std::freopen("CONOUT$", "w", stderr);
  }
  // A console, the prompt's attached or the console program's own, shows
  // the lines' UTF-8; the prompt gets its own code page back at the end.
  if (GetConsoleWindow() != nullptr && GetConsoleOutputCP() != CP_UTF8) {
    gConsoleCodePage = GetConsoleOutputCP();
    if (SetConsoleOutputCP(CP_UTF8)) std::atexit(&RestoreCodePage);
  }
  // The same bytes as on Linux: every line ends in a line feed alone.
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
}

}  // namespace beluna
