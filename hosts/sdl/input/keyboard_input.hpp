// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The window's key presses and text as the game's key strings, and the
// keys the machine keeps for its own actions: the keys bound in the
// settings file type their game key or do their action instead of their
// own; the physical top-row keys 1 to 9 and 0 type their digits whatever
// the layout gives (on AZERTY they give & é " without Shift); everything
// else as the key map says.
#pragma once

#include <SDL.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "hosts/common/keys/machine_actions.hpp"
#include "hosts/sdl/settings/settings.hpp"
#include "platform/services/keyboard.hpp"

namespace beluna {

class KeyboardInput {
 public:
  // The machine's own keys as they are unless bound: F1 and the keyboard's
  // Menu key the player's menu, F11 and Alt+Enter fullscreen, F7 and Mute
  // mute, F8 and Volume Down quieter, F9 and Volume Up louder, PrintScreen
  // and F12 screenshot.
  KeyboardInput();
  // Applies the [keys] bindings of the settings file (checked as it was
  // read: a name SDL does not know is skipped). A key bound to a game key
  // types it, even one the machine keeps for itself otherwise.
  void Bind(const std::vector<Binding>& bindings);
  // The machine's action of a key press, or none when it goes to the game.
  std::optional<MachineAction> ActionOf(const SDL_Keysym& key) const;
  // A key press; the key strings it types go to `out`.
  void KeyDown(const SDL_Keysym& key, KeyBuffer& out);
  // The text a key press typed.
  void Text(const char* utf8, KeyBuffer& out);
  // A top-row digit whose text has not come (a dead key) types its digit.
  void Flush(KeyBuffer& out);
  // The keys that give `binding` (a replay key name or a machine action's
  // name) now, by SDL's names, "Up, Keypad 8"; "" for none.
  std::string KeysFor(std::string_view binding) const;

 private:
  std::array<std::string, SDL_NUM_SCANCODES> bound_{};
  std::array<std::optional<MachineAction>, SDL_NUM_SCANCODES> actions_{};
  char digit_ = 0;            // the top-row digit of the last press, awaiting its text
  bool swallowText_ = false;  // the last press typed its bound key: its text is dropped
};

}  // namespace beluna
