// Keyboard events of the window as the game's key strings.
#pragma once

#include <SDL.h>

#include <string>

namespace beluna {

// The key string of a key press that produces no text of its own (Esc,
// Enter, cursor and function keys, keypad with Num Lock off, control
// letters); "" for keys whose character arrives as text input.
std::string KeyStringForKeyDown(const SDL_Keysym& key);

// The key string of text input: one character of the Latin-1 range, or "".
std::string KeyStringForText(const char* utf8);

}  // namespace beluna
