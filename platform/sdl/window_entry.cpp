// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The window module's entry: the window opened, then the run.
#include "platform/sdl/window_entry.hpp"

#include <memory>

#include "platform/services/run.hpp"

extern "C" int BelunaPlayInWindow(const beluna::WindowOptions& options, void (*entry)(),
                                  std::string& error) {
  std::unique_ptr<beluna::Machine> machine = beluna::CreateSdlMachine(options, error);
  if (!machine) return -1;
  return beluna::RunProgram(*machine, entry);
}
