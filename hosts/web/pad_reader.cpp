// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Pressed-since-last-look edges of whole-pad states.
#include "hosts/web/pad_reader.hpp"

#include <algorithm>
#include <utility>

namespace beluna {
namespace {

// Past half way the stick counts as pushed; back under a quarter, released.
constexpr int kPushed = 16384;
constexpr int kReleased = 8192;

// The standard layout's buttons (6 and 7, the triggers, type nothing).
struct StandardButton {
  std::size_t index;
  PadInput input;
};
// Three buttons a line, as a table.
// clang-format off
constexpr StandardButton kStandardButtons[] = {
    {0, PadInput::A},           {1, PadInput::B},         {2, PadInput::X},
    {3, PadInput::Y},           {4, PadInput::LeftShoulder}, {5, PadInput::RightShoulder},
    {8, PadInput::Back},        {9, PadInput::Start},     {10, PadInput::LeftStick},
    {11, PadInput::RightStick}, {12, PadInput::DpadUp},   {13, PadInput::DpadDown},
    {14, PadInput::DpadLeft},   {15, PadInput::DpadRight}, {16, PadInput::Guide},
};
// clang-format on

// A stick direction held from past kPushed until back under kReleased.
bool StickHeld(bool wasHeld, int value) { return wasHeld ? value > kReleased : value >= kPushed; }

}  // namespace

PadState StandardPadState(const bool* buttons, std::size_t buttonCount, const int* axes,
                          std::size_t axisCount) {
  PadState state;
  for (const StandardButton& button : kStandardButtons) {
    if (button.index < buttonCount && buttons[button.index]) {
      state.down[static_cast<std::size_t>(button.input)] = true;
    }
  }
  if (axisCount >= 2) {
    state.stickX = std::clamp(axes[0], -kStickFull, kStickFull);
    state.stickY = std::clamp(axes[1], -kStickFull, kStickFull);
  }
  return state;
}

void PadReader::Look(int index, const PadState& state, KeyBuffer& out) {
  const std::array<bool, kPadInputs> pressed = Pressed(index, state);
  for (int i = 0; i < kPadInputs; ++i) {
    if (!pressed[static_cast<std::size_t>(i)]) continue;
    if (const std::string& key = mapping_.KeyFor(static_cast<PadInput>(i)); !key.empty()) {
      out.Push(key);
    }
  }
}

std::array<bool, kPadInputs> PadReader::Pressed(int index, const PadState& state) {
  std::array<bool, kPadInputs> pressed{};
  if (index < 0 || index >= kPads) return pressed;
  auto& down = pads_[static_cast<std::size_t>(index)].down;
  std::array<bool, kPadInputs> now = state.down;
  const auto held = [&down](PadInput input) { return down[static_cast<std::size_t>(input)]; };
  const auto set = [&now](PadInput input, bool value) {
    now[static_cast<std::size_t>(input)] = value;
  };
  set(PadInput::LeftStickLeft, StickHeld(held(PadInput::LeftStickLeft), -state.stickX));
  set(PadInput::LeftStickRight, StickHeld(held(PadInput::LeftStickRight), state.stickX));
  set(PadInput::LeftStickUp, StickHeld(held(PadInput::LeftStickUp), -state.stickY));
  set(PadInput::LeftStickDown, StickHeld(held(PadInput::LeftStickDown), state.stickY));
  for (std::size_t i = 0; i < pressed.size(); ++i) pressed[i] = now[i] && !down[i];
  down = now;
  return pressed;
}

void PadReader::Forget(int index) {
  if (index >= 0 && index < kPads) pads_[static_cast<std::size_t>(index)] = Seen{};
}

}  // namespace beluna
