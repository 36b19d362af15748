// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The window's side of the player's menu: what its keys do there, and the
// values it shows, from the window's settings and its keys and buttons.
#pragma once

#include <SDL.h>

#include <optional>
#include <string>

#include "hosts/common/controls/pad_mapping.hpp"
#include "hosts/common/menu/player_menu.hpp"
#include "hosts/sdl/input/keyboard_input.hpp"
#include "hosts/sdl/settings/settings.hpp"

namespace beluna {

// The menu key of a key press: the cursor keys (the keypad's too), Enter,
// Space and the keypad's Enter choose, Esc and Backspace go back.
std::optional<MenuKey> MenuKeyOf(const SDL_Keysym& key);

// The gamepad's inputs that give `binding` (a key name or a machine action)
// in `mapping`, as the menu names them: "A", "D-pad/stick".
std::string PadInputsFor(const PadMapping& mapping, std::string_view binding);

// The settings file's name without its folders, "settings.ini".
std::string SettingsFileName(const std::string& settingsPath);

// What the window's menu shows: `settings` as the window has them now, the
// keys and buttons of each control, the settings file's name and what its
// reading met.
MenuValues WindowMenuValues(const Settings& settings, bool fullscreen, int speed,
                            const KeyboardInput& keys, const PadMapping& pads,
                            const std::string& settingsPath, const SettingsRead& read);

}  // namespace beluna
