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
  std::string_view label;
  std::string_view key;  // the default, a replay key name or an action ("" for none)
};

// clang-format off
constexpr Input kInputs[kPadInputs] = {
    {PadInput::A, "a", "A", "space"},
    {PadInput::B, "b", "B", "3"},
    {PadInput::X, "x", "X", "2"},
    {PadInput::Y, "y", "Y", "1"},
    {PadInput::Back, "back", "Back", "esc"},
    {PadInput::Guide, "guide", "Guide", "menu"},
    {PadInput::Start, "start", "Start", "enter"},
    {PadInput::LeftStick, "leftstick", "LS", ""},
    {PadInput::RightStick, "rightstick", "RS", ""},
    {PadInput::LeftShoulder, "leftshoulder", "LB", ""},
    {PadInput::RightShoulder, "rightshoulder", "RB", "f10"},
    {PadInput::DpadUp, "dpup", "D-pad up", "up"},
    {PadInput::DpadDown, "dpdown", "D-pad down", "down"},
    {PadInput::DpadLeft, "dpleft", "D-pad left", "left"},
    {PadInput::DpadRight, "dpright", "D-pad right", "right"},
    {PadInput::LeftStickLeft, "leftx-", "stick left", "left"},
    {PadInput::LeftStickRight, "leftx+", "stick right", "right"},
    {PadInput::LeftStickUp, "lefty-", "stick up", "up"},
    {PadInput::LeftStickDown, "lefty+", "stick down", "down"},
};
// clang-format on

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

std::string_view PadInputLabel(PadInput input) {
  return kInputs[static_cast<std::size_t>(input)].label;
}

PadMapping::PadMapping() {
  for (const Input& entry : kInputs) Set(entry.input, entry.key);
}

void PadMapping::Apply(const std::vector<Binding>& bindings) {
  for (const Binding& binding : bindings) {
    if (const auto input = PadInputFromName(binding.input)) Set(*input, binding.key);
  }
}

void PadMapping::Set(PadInput input, std::string_view name) {
  const auto key = KeyFromName(name);
  const auto action = MachineActionFromName(name);
  if (!key && !action) return;
  const auto at = static_cast<std::size_t>(input);
  keys_[at] = key ? *key : std::string();
  actions_[at] = key ? std::nullopt : action;
}

std::string KnownPadInputs() {
  std::string names;
  for (const Input& entry : kInputs) names += (names.empty() ? "" : ", ") + std::string(entry.name);
  return names;
}

}  // namespace beluna
