// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The program from its module's file name, started by CreateProcessW with
// a command line quoted as the C runtime reads it back.
#include "hosts/os/launch.hpp"

#include <windows.h>

#include "system/windows/wide.hpp"

namespace beluna {
namespace {

// One argument as CommandLineToArgvW and the C runtime split it: in
// quotes, a quote escaped, backslashes doubled only before a quote.
std::wstring Quoted(const std::wstring& argument) {
  std::wstring out = L"\"";
  std::size_t backslashes = 0;
  for (const wchar_t c : argument) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    out.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
    backslashes = 0;
    out += c;
  }
  out.append(2 * backslashes, L'\\');
  return out + L"\"";
}

}  // namespace

std::string StartThisProgram(const std::vector<std::string>& arguments) {
  std::wstring self(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, self.data(), static_cast<DWORD>(self.size()));
    if (length == 0) return system::LastErrorText();
    if (length < self.size()) {
      self.resize(length);
      break;
    }
    self.resize(self.size() * 2);
  }
  std::wstring line = Quoted(self);
  for (const std::string& argument : arguments) line += L" " + Quoted(system::Wide(argument));
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(self.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process)) {
    return system::LastErrorText();
  }
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return "";
}

}  // namespace beluna
