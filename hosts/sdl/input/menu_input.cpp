// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The menu's keys and values in the window.
#include "hosts/sdl/input/menu_input.hpp"

#include "hosts/common/keys/key_names.hpp"
#include "hosts/common/keys/machine_actions.hpp"
#include "system/utf8_path.hpp"

namespace beluna {

std::optional<MenuKey> MenuKeyOf(const SDL_Keysym& key) {
  switch (key.scancode) {
    case SDL_SCANCODE_UP:
    case SDL_SCANCODE_KP_8: return MenuKey::Up;
    case SDL_SCANCODE_DOWN:
    case SDL_SCANCODE_KP_2: return MenuKey::Down;
    case SDL_SCANCODE_LEFT:
    case SDL_SCANCODE_KP_4: return MenuKey::Left;
    case SDL_SCANCODE_RIGHT:
    case SDL_SCANCODE_KP_6: return MenuKey::Right;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
    case SDL_SCANCODE_SPACE: return MenuKey::Choose;
    case SDL_SCANCODE_ESCAPE:
    case SDL_SCANCODE_BACKSPACE: return MenuKey::Back;
    default: return std::nullopt;
  }
}

std::string PadInputsFor(const PadMapping& mapping, std::string_view binding) {
  const std::optional<MachineAction> action = MachineActionFromName(binding);
  const std::optional<std::string> key = KeyFromName(binding);
  std::string names;
  for (int i = 0; i < kPadInputs; ++i) {
    const auto input = static_cast<PadInput>(i);
    const bool gives = action ? mapping.ActionFor(input) == action
                              : key && !mapping.ActionFor(input) && mapping.KeyFor(input) == *key;
    if (!gives) continue;
    // The four ways of the D-pad, and of the stick, under one name each.
    const std::string_view label = PadInputLabel(input);
    const std::string_view shown = label.starts_with("D-pad")   ? "D-pad"
                                   : label.starts_with("stick") ? "stick"
                                                                : label;
    if (names.find(shown) != std::string::npos) continue;
    names.append(names.empty() ? "" : ", ").append(shown);
  }
  // The two that move, as one.
  if (const std::size_t both = names.find("D-pad, stick"); both != std::string::npos) {
    names.replace(both, 12, "D-pad/stick");
  }
  return names;
}

std::string SettingsFileName(const std::string& settingsPath) {
  if (settingsPath.empty()) return "settings.ini";
  return system::Utf8(system::PathFromUtf8(settingsPath).filename());
}

MenuValues WindowMenuValues(const Settings& settings, bool fullscreen, int speed,
                            const KeyboardInput& keys, const PadMapping& pads,
                            const std::string& settingsPath, const SettingsRead& read) {
  MenuValues values;
  values.sound = !settings.mute;
  values.volume = settings.volume;
  values.fullscreen = fullscreen;
  values.squarePixels = settings.aspect == Aspect::Square;
  values.wholeScaling = settings.scaling == Scaling::WholeMultiples;
  values.speed = speed;
  const auto controls = TheControls();
  for (std::size_t i = 0; i < controls.size(); ++i) {
    values.keys[i] = keys.KeysFor(controls[i].binding);
    values.pads[i] = PadInputsFor(pads, controls[i].binding);
  }
  values.settingsName = SettingsFileName(settingsPath);
  values.problems = read.problems;
  return values;
}

}  // namespace beluna
