// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Bound keys, top-row digits and the key map.
#include "hosts/sdl/input/keyboard_input.hpp"

#include <utility>

#include "hosts/common/keys/key_names.hpp"
#include "hosts/sdl/input/key_map.hpp"

namespace beluna {
namespace {

// The digit of a top-row key, or 0.
char TopRowDigit(const SDL_Keysym& key) {
  if ((key.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) != 0) return 0;
  if (key.scancode >= SDL_SCANCODE_1 && key.scancode <= SDL_SCANCODE_9) {
    return static_cast<char>('1' + (key.scancode - SDL_SCANCODE_1));
  }
  return key.scancode == SDL_SCANCODE_0 ? '0' : 0;
}

bool IsDigit(const std::string& key) { return key.size() == 1 && key[0] >= '0' && key[0] <= '9'; }

}  // namespace

KeyboardInput::KeyboardInput() {
  constexpr std::pair<SDL_Scancode, MachineAction> kOwnKeys[] = {
      {SDL_SCANCODE_F1, MachineAction::Menu},
      {SDL_SCANCODE_MENU, MachineAction::Menu},
      {SDL_SCANCODE_APPLICATION, MachineAction::Menu},
      {SDL_SCANCODE_F11, MachineAction::Fullscreen},
      {SDL_SCANCODE_F7, MachineAction::Mute},
      {SDL_SCANCODE_MUTE, MachineAction::Mute},
      {SDL_SCANCODE_AUDIOMUTE, MachineAction::Mute},
      {SDL_SCANCODE_F8, MachineAction::Quieter},
      {SDL_SCANCODE_VOLUMEDOWN, MachineAction::Quieter},
      {SDL_SCANCODE_F9, MachineAction::Louder},
      {SDL_SCANCODE_VOLUMEUP, MachineAction::Louder},
      {SDL_SCANCODE_PRINTSCREEN, MachineAction::Screenshot},
      {SDL_SCANCODE_F12, MachineAction::Screenshot},
  };
  for (const auto& [code, action] : kOwnKeys) actions_[code] = action;
}

void KeyboardInput::Bind(const std::vector<Binding>& bindings) {
  for (const Binding& binding : bindings) {
    const SDL_Scancode code = SDL_GetScancodeFromName(binding.input.c_str());
    if (code == SDL_SCANCODE_UNKNOWN) continue;
    if (const auto key = KeyFromName(binding.key)) {
      bound_[code] = *key;
      actions_[code].reset();
    } else if (const auto action = MachineActionFromName(binding.key)) {
      actions_[code] = action;
      bound_[code].clear();
    }
  }
}

std::optional<MachineAction> KeyboardInput::ActionOf(const SDL_Keysym& key) const {
  if (actions_[key.scancode]) return actions_[key.scancode];
  const bool enter = key.scancode == SDL_SCANCODE_RETURN || key.scancode == SDL_SCANCODE_KP_ENTER;
  if (enter && (key.mod & KMOD_ALT) != 0 && bound_[key.scancode].empty()) {
    return MachineAction::Fullscreen;
  }
  return std::nullopt;
}

void KeyboardInput::KeyDown(const SDL_Keysym& key, KeyBuffer& out) {
  Flush(out);
  swallowText_ = false;
  if (const std::string& bound = bound_[key.scancode]; !bound.empty()) {
    out.Push(bound);
    swallowText_ = true;
    return;
  }
  if (const std::string keyString = KeyStringForKeyDown(key); !keyString.empty()) {
    out.Push(keyString);
    return;
  }
  digit_ = TopRowDigit(key);
}

void KeyboardInput::Text(const char* utf8, KeyBuffer& out) {
  if (swallowText_) {
    swallowText_ = false;
    return;
  }
  const std::string keyString = KeyStringForText(utf8);
  if (digit_ != 0) {
    out.Push(IsDigit(keyString) ? keyString : std::string(1, digit_));
    digit_ = 0;
    return;
  }
  if (!keyString.empty()) out.Push(keyString);
}

std::string KeyboardInput::KeysFor(std::string_view binding) const {
  const std::optional<MachineAction> action = MachineActionFromName(binding);
  const std::optional<std::string> key = KeyFromName(binding);
  std::string names;
  const auto add = [&names](std::string_view name) {
    names.append(names.empty() ? "" : ", ").append(name);
  };
  for (int code = 0; code < SDL_NUM_SCANCODES; ++code) {
    const auto scancode = static_cast<SDL_Scancode>(code);
    bool gives = false;
    if (action) {
      gives = actions_[scancode] == action;
    } else if (key) {
      gives = bound_[scancode] == *key;
      if (!gives && bound_[scancode].empty() && !actions_[scancode]) {
        // What the key types by itself, without Shift or Num Lock: a top-row
        // digit its digit on any layout.
        const SDL_Keycode keycode = SDL_GetKeyFromScancode(scancode);
        const SDL_Keysym keysym{scancode, keycode, KMOD_NONE, 0};
        std::string own = KeyStringForKeyDown(keysym);
        if (const char digit = TopRowDigit(keysym)) own = std::string(1, digit);
        if (own.empty() && keycode >= ' ' && keycode < 0x7F) {
          own = std::string(1, static_cast<char>(keycode));
        }
        gives = own == *key;
      }
    }
    if (gives) add(SDL_GetScancodeName(scancode));
  }
  const bool enterFree = bound_[SDL_SCANCODE_RETURN].empty() && !actions_[SDL_SCANCODE_RETURN];
  if (action == MachineAction::Fullscreen && enterFree) add("Alt+Enter");
  return names;
}

void KeyboardInput::Flush(KeyBuffer& out) {
  if (digit_ == 0) return;
  out.Push(std::string(1, digit_));
  digit_ = 0;
}

}  // namespace beluna
