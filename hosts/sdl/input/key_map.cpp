// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Translation of SDL key events into key strings.
#include "hosts/sdl/input/key_map.hpp"

#include "platform/services/keyboard.hpp"

namespace beluna {
namespace {

// Scan codes of the cursor block and of the keypad with Num Lock off.
char CursorScan(SDL_Scancode code, bool numLock) {
  switch (code) {
    case SDL_SCANCODE_UP: return scan::kUp;
    case SDL_SCANCODE_DOWN: return scan::kDown;
    case SDL_SCANCODE_LEFT: return scan::kLeft;
    case SDL_SCANCODE_RIGHT: return scan::kRight;
    case SDL_SCANCODE_HOME: return scan::kHome;
    case SDL_SCANCODE_END: return scan::kEnd;
    case SDL_SCANCODE_PAGEUP: return scan::kPageUp;
    case SDL_SCANCODE_PAGEDOWN: return scan::kPageDown;
    case SDL_SCANCODE_INSERT: return scan::kInsert;
    case SDL_SCANCODE_DELETE: return scan::kDelete;
    default: break;
  }
  if (numLock) return 0;
  switch (code) {
    case SDL_SCANCODE_KP_8: return scan::kUp;
    case SDL_SCANCODE_KP_2: return scan::kDown;
    case SDL_SCANCODE_KP_4: return scan::kLeft;
    case SDL_SCANCODE_KP_6: return scan::kRight;
    case SDL_SCANCODE_KP_7: return scan::kHome;
    case SDL_SCANCODE_KP_1: return scan::kEnd;
    case SDL_SCANCODE_KP_9: return scan::kPageUp;
    case SDL_SCANCODE_KP_3: return scan::kPageDown;
    case SDL_SCANCODE_KP_0: return scan::kInsert;
    case SDL_SCANCODE_KP_PERIOD: return scan::kDelete;
    default: return 0;
  }
}

}  // namespace

std::string KeyStringForKeyDown(const SDL_Keysym& key) {
  const bool numLock = (key.mod & KMOD_NUM) != 0;
  if (char code = CursorScan(key.scancode, numLock)) return ExtendedKey(code);
  if (key.scancode >= SDL_SCANCODE_F1 && key.scancode <= SDL_SCANCODE_F10) {
    return ExtendedKey(static_cast<char>(scan::kF1 + (key.scancode - SDL_SCANCODE_F1)));
  }
  switch (key.sym) {
    case SDLK_ESCAPE: return "\x1b";
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return "\r";
    case SDLK_BACKSPACE: return "\b";
    case SDLK_TAB: return "\t";
    default: break;
  }
  // Ctrl with a letter gives the control character, as on the console.
  if ((key.mod & KMOD_CTRL) && key.sym >= SDLK_a && key.sym <= SDLK_z) {
    return std::string(1, static_cast<char>(key.sym - SDLK_a + 1));
  }
  return {};
}

}  // namespace beluna
