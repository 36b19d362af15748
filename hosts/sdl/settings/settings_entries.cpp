// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// What each entry of the settings file takes, and the words of what is
// wrong with one.
#include "hosts/sdl/settings/settings_entries.hpp"

#include <array>
#include <charconv>
#include <optional>
#include <utility>
#include <vector>

#include "hosts/common/controls/pad_mapping.hpp"
#include "hosts/common/keys/key_names.hpp"
#include "hosts/common/keys/machine_actions.hpp"
#include "hosts/common/live/game_speed.hpp"
#include "hosts/common/messages/printable.hpp"
#include "platform/services/ascii.hpp"
#include "platform/services/keyboard.hpp"
#include "platform/services/screen_size.hpp"

namespace beluna {
namespace {

// The window's size: the 320 x 240 picture at least, and no more than a
// window system gives a window.
constexpr int kMinWidth = kScreenWidth;
constexpr int kMinHeight = kFourThreeHeight;
constexpr int kMaxSide = 16384;

std::optional<bool> ParseYesNo(std::string_view value) {
  for (std::string_view yes : {"yes", "true", "on"}) {
    if (SameIgnoringCase(value, yes)) return true;
  }
  for (std::string_view no : {"no", "false", "off"}) {
    if (SameIgnoringCase(value, no)) return false;
  }
  return std::nullopt;
}

std::optional<int> ParseNumber(std::string_view value, int low, int high) {
  int number = 0;
  const char* end = value.data() + value.size();
  const auto [stop, error] = std::from_chars(value.data(), end, number);
  if (value.empty() || value.front() == '-' || error != std::errc() || stop != end ||
      number < low || number > high) {
    return std::nullopt;
  }
  return number;
}

// One entry of [window] or [sound]: what it takes, in words, and how it
// sets the settings (false when the value is not one it takes).
struct Entry {
  std::string_view section;
  std::string_view name;
  std::string_view wants;
  bool (*set)(Settings&, std::string_view value);
};

template <bool Settings::*field>
bool SetYesNo(Settings& settings, std::string_view value) {
  const auto yes = ParseYesNo(value);
  if (yes) settings.*field = *yes;
  return yes.has_value();
}

template <int Settings::*field, int low, int high>
bool SetNumber(Settings& settings, std::string_view value) {
  const auto number = ParseNumber(value, low, high);
  if (number) settings.*field = *number;
  return number.has_value();
}

// [game] speed: one of the live clock's game speeds.
bool SetSpeed(Settings& settings, std::string_view value) {
  const auto number = ParseNumber(value, 1, 100);
  if (!number || !IsGameSpeed(*number)) return false;
  settings.speed = *number;
  return true;
}

template <typename Choice>
using ChoiceNames = std::array<std::pair<std::string_view, Choice>, 2>;
constexpr ChoiceNames<Aspect> kAspects = {{{"4:3", Aspect::FourThree}, {"square", Aspect::Square}}};
constexpr ChoiceNames<Scaling> kScalings = {
    {{"sharp", Scaling::Sharp}, {"whole", Scaling::WholeMultiples}}};

template <auto field, const auto& names>
bool SetChoice(Settings& settings, std::string_view value) {
  for (const auto& [name, choice] : names) {
    if (SameIgnoringCase(value, name)) {
      settings.*field = choice;
      return true;
    }
  }
  return false;
}

constexpr Entry kEntries[] = {
    {"window", "fullscreen", "yes or no", &SetYesNo<&Settings::fullscreen>},
    {"window", "width", "a number of pixels from 320 to 16384",
     &SetNumber<&Settings::windowWidth, kMinWidth, kMaxSide>},
    {"window", "height", "a number of pixels from 240 to 16384",
     &SetNumber<&Settings::windowHeight, kMinHeight, kMaxSide>},
    {"window", "aspect", "4:3 or square", &SetChoice<&Settings::aspect, kAspects>},
    {"window", "scaling", "sharp or whole", &SetChoice<&Settings::scaling, kScalings>},
    {"window", "pause_on_focus_loss", "yes or no", &SetYesNo<&Settings::pauseOnFocusLoss>},
    {"sound", "volume", "a number from 0 to 100", &SetNumber<&Settings::volume, 0, 100>},
    {"sound", "mute", "yes or no", &SetYesNo<&Settings::mute>},
    {"game", "speed", "100, 90, 80, 70, 60 or 50 (per cent)", &SetSpeed},
    {"game", "keep_records", "yes or no", &SetYesNo<&Settings::keepRecords>},
};

// [keys] and [gamepad]: an input the window knows bound to a game key or a
// machine action. A later binding of the same input replaces the earlier
// one.
std::string Bind(std::vector<Binding>& bindings, std::string_view input, std::string_view key,
                 bool isKey, KeyNameCheck isKeyName) {
  if (input.empty()) return "a binding without an input name";
  if (isKey && !isKeyName(input)) {
    return "no key named " + Quoted(input) + " (SDL's key names, such as Left Ctrl, Keypad 5 or Q)";
  }
  if (!isKey && !PadInputFromName(input)) {
    return "no gamepad input " + Quoted(input) + " (the inputs are " + KnownPadInputs() + ")";
  }
  if (!KeyFromName(key) && !MachineActionFromName(key)) {
    return Quoted(input) + " wants a game key (" + KnownKeyNames() +
           ") or one of the machine's own (" + KnownMachineActions() + "), not " + Quoted(key);
  }
  for (Binding& binding : bindings) {
    if (SameIgnoringCase(binding.input, input)) {
      binding = Binding{std::string(input), std::string(key)};
      return "";
    }
  }
  bindings.push_back(Binding{std::string(input), std::string(key)});
  return "";
}

constexpr std::string_view kSections[] = {"window", "sound", "game", "keys", "gamepad"};

}  // namespace

bool KnownSection(std::string_view section) {
  for (const std::string_view known : kSections) {
    if (SameIgnoringCase(section, known)) return true;
  }
  return false;
}

std::string UnknownSection(std::string_view section) {
  return "[" + Printable(section) +
         "] is not a section of the settings (window, sound, game, keys, gamepad)";
}

std::string ApplyEntry(Settings& settings, std::string_view section, std::string_view name,
                       std::string_view value, KeyNameCheck isKeyName) {
  if (section.empty()) return Quoted(name) + " stands before any [section]";
  if (SameIgnoringCase(section, "keys")) return Bind(settings.keys, name, value, true, isKeyName);
  if (SameIgnoringCase(section, "gamepad")) {
    return Bind(settings.buttons, name, value, false, isKeyName);
  }
  for (const Entry& entry : kEntries) {
    if (!SameIgnoringCase(section, entry.section) || !SameIgnoringCase(name, entry.name)) continue;
    if (entry.set(settings, value)) return "";
    return std::string(entry.name) + " wants " + std::string(entry.wants) + ", not " +
           Quoted(value);
  }
  return "[" + Printable(section) + "] has no entry " + Quoted(name);
}

}  // namespace beluna
