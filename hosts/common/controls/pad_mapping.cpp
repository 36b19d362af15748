// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Gamepad input names and the default mapping.
#include "hosts/common/controls/pad_mapping.hpp"

#include "hosts/common/keys/key_names.hpp"
#include "platform/services/ascii.hpp"
#include "platform/services/keyboard.hpp"

namespace beluna {
namespace {

struct Input {
  PadInput input;
  std::string_view name;
  std::string_view key;  // the default key, a replay key name ("" for none)
};

constexpr Input kInputs[kPadInputs] = {
    {PadInput::A, "a", "space"},
    {PadInput::B, "b", "3"},
    {PadInput::X, "x", "2"},
    {PadInput::Y, "y", "1"},
    {PadInput::Back, "back", "esc"},
    {PadInput::Guide, "guide", ""},
    {PadInput::Start, "start", "enter"},
    {PadInput::LeftStick, "leftstick", ""},
    {PadInput::RightStick, "rightstick", ""},
    {PadInput::LeftShoulder, "leftshoulder", ""},
    {PadInput::RightShoulder, "rightshoulder", "f10"},
    {PadInput::DpadUp, "dpup", "up"},
    {PadInput::DpadDown, "dpdown", "down"},
    {PadInput::DpadLeft, "dpleft", "left"},
    {PadInput::DpadRight, "dpright", "right"},
    {PadInput::LeftStickLeft, "leftx-", "left"},
    {PadInput::LeftStickRight, "leftx+", "right"},
    {PadInput::LeftStickUp, "lefty-", "up"},
    {PadInput::LeftStickDown, "lefty+", "down"},
};

}  // namespace

std::string_view PadInputName(PadInput input) {
  return kInputs[static_cast<std::size_t>(input)].name;
}

std::optional<PadInput> PadInputFromName(std::string_view name) {
  for (const Input& entry : kInputs) {
    if (SameIgnoringCase(entry.name, name)) return entry.input;
  }
  return std::nullopt;
}

PadMapping::PadMapping() {
  for (const Input& entry : kInputs) {
    if (!entry.key.empty()) keys_[static_cast<std::size_t>(entry.input)] = *KeyFromName(entry.key);
  }
}

void PadMapping::Apply(const std::vector<Binding>& bindings) {
  for (const Binding& binding : bindings) {
    const auto input = PadInputFromName(binding.input);
    const auto key = KeyFromName(binding.key);
    if (input && key) keys_[static_cast<std::size_t>(*input)] = *key;
  }
}

std::string KnownPadInputs() {
  std::string names;
  for (const Input& entry : kInputs) names += (names.empty() ? "" : ", ") + std::string(entry.name);
  return names;
}

}  // namespace beluna
