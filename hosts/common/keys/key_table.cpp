// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The key table and the gamepad's.
#include "hosts/common/keys/key_table.hpp"

namespace beluna {
namespace {

// clang-format off
constexpr KeyRow kKeys[] = {
    {"intro", "any key", "skips the fade, or leaves the prompt", "skip", "any"},
    {"menu", "Up, Down", "move the wand", "move wand", "D-pad"},
    {"menu", "Enter or Space",
     "pick: Easy game (a mana point comes back every 48 frames, about 2.6 s), Hard game (every "
     "72 frames, about 4 s), Story, Quit", "pick", "A, Start"},
    {"menu", "Esc", "ends the program", "quit", "Back"},
    {"game", "Left, Right", "walk (she keeps walking until Up, Down or a wall stops her)", "walk",
     "D-pad"},
    {"game", "Up, Down", "stand still", "stand still", "D-pad"},
    {"game", "1, 2, 3", "hop to the top, middle or bottom lane (1 mana, 2 from top to bottom)",
     "hop lanes", "Y, X, B"},
    {"game", "Space", "throw a fireball (3 mana)", "fireball", "A"},
    {"game", "F10", "pause until the next key", "pause", "RB"},
    {"game", "Esc", "give up", "give up", "Back"},
    {"end panel", "Space", "back to the menu", "to the menu", "A"},
    {"story", "Up, Down, Esc", "turn the pages, back to the menu", "turn, leave", "D-pad/Back"},
    {"anywhere", "F1, Menu",
     "the player's menu: the keys, sound, picture, game speed and controls (the game holds while "
     "it is open)", "this menu", "Guide"},
    {"anywhere", "Alt+Enter, F11", "fullscreen on and off (kept in the settings)", "fullscreen",
     ""},
    {"anywhere", "F7, F8, F9",
     "sound off and on, quieter, louder, as do the keyboard's mute and volume keys (kept in the "
     "settings)", "mute, volume", ""},
    {"anywhere", "PrintScreen, F12",
     "a screenshot, beluna-YYYY-MM-DD-HHMMSS.png in your pictures folder", "screenshot", "",
     "PrtScn, F12"},
};

constexpr std::pair<std::string_view, std::string_view> kPadRows[] = {
    {"D-pad, left stick", "the cursor keys"},
    {"A", "Space (fireball; pick in the menu)"},
    {"Y, X, B", "1, 2, 3 (top, middle, bottom lane)"},
    {"Start", "Enter"},
    {"Back", "Esc"},
    {"right shoulder", "F10 (pause)"},
    {"Guide", "the player's menu"},
};
// clang-format on

}  // namespace

std::span<const KeyRow> KeyTable() { return kKeys; }

std::span<const std::pair<std::string_view, std::string_view>> PadTable() { return kPadRows; }

}  // namespace beluna
