// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// SDL's table of key names.
#include "hosts/sdl/input/sdl_key_names.hpp"

#include <SDL.h>

#include <string>

namespace beluna {

bool IsSdlKeyName(std::string_view name) {
  return SDL_GetScancodeFromName(std::string(name).c_str()) != SDL_SCANCODE_UNKNOWN;
}

}  // namespace beluna
