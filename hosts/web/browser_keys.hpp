// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The browser's key presses as the game's key strings. A key event names the
// key by what it means (`key`: "ArrowUp", "Enter", "a", "é") and by where it
// sits (`code`: "Digit1", "KeyA"). The page hands every key press here; what
// gives no key string stays the browser's (its shortcuts, Tab between the
// page's controls, the function keys but F10), and what gives one must not
// also scroll or act in the page.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "hosts/common/menu/player_menu.hpp"

namespace beluna {

struct BrowserKey {
  std::string_view key;   // KeyboardEvent.key, UTF-8
  std::string_view code;  // KeyboardEvent.code
  bool ctrl = false;
  bool alt = false;
  bool meta = false;
};

// The key string the press types, "" for none: the cursor block (and the
// keypad without Num Lock, which the browser reports as the cursor keys),
// Esc, Enter, Backspace, F10 (the game's pause), the top-row digits
// whatever the layout gives, and every other
// character of the Latin-1 range as typed. Ctrl, Alt and Meta presses
// belong to the browser, except Ctrl with Alt, the AltGr of many layouts,
// when it types a character.
std::string KeyStringForBrowserKey(const BrowserKey& press);

// What a press does in the player's menu: the cursor keys move, Enter and
// Space choose, Esc and Backspace go back, F1 and the keyboard's Menu key
// (the menu's own) close it (and, with the menu closed, open it); none for
// any other key, and for Ctrl, Alt or Meta with it.
std::optional<MenuKey> MenuKeyOfBrowserKey(const BrowserKey& press);
// What a touch control's key (a replay key name) does in the player's menu:
// the pad moves, OK chooses, Back goes back. None for the others: a tap on
// the picture, which types Space, chooses the row under it instead.
std::optional<MenuKey> MenuKeyOfKeyName(std::string_view name);

}  // namespace beluna
