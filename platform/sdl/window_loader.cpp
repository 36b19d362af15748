// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Finding and loading the window module, then its entry.
#include "platform/sdl/window_loader.hpp"

#include <dlfcn.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "platform/sdl/window_entry.hpp"

namespace beluna {
namespace {

using Entry = int (*)(const WindowOptions&, void (*)(), std::string&);

// The module beside the program (a build tree), else where the install
// rules put it relative to the program; null with `error` set when neither
// loads. Never from anywhere else, since the module must come from the same
// build as the program, unless the program's own place is unknown (a root
// without /proc): then from where the install rules put it.
void* LoadModule(std::string& error) {
  using Path = std::filesystem::path;
  std::error_code unknown;
  const Path self = std::filesystem::read_symlink("/proc/self/exe", unknown);
  const std::vector<Path> dirs =
      unknown ? std::vector<Path>{BELUNA_INSTALLED_WINDOW_MODULE_DIR}
              : std::vector<Path>{self.parent_path(), self.parent_path() / BELUNA_WINDOW_MODULE_DIR};
  for (const Path& dir : dirs) {
    const Path path = dir / BELUNA_WINDOW_MODULE;
    std::error_code missing;
    if (!std::filesystem::exists(path, missing)) continue;
    if (void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) return module;
    error = ::dlerror();
    return nullptr;
  }
  error = "the window module " BELUNA_WINDOW_MODULE " is missing from";
  for (const Path& dir : dirs) error += " " + dir.lexically_normal().string();
  return nullptr;
}

}  // namespace

int PlayInWindow(const WindowOptions& options, void (*entry)()) {
  std::string error;
  void* module = LoadModule(error);
  const auto play = module ? reinterpret_cast<Entry>(::dlsym(module, BELUNA_WINDOW_ENTRY)) : nullptr;
  if (module && !play) error = ::dlerror();
  const int status = play ? play(options, entry, error) : -1;
  if (status >= 0) return status;
  std::fprintf(stderr, "beluna: cannot open the game window: %s\n", error.c_str());
  return 1;
}

}  // namespace beluna
