// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// What a gamepad's buttons and left stick type: each input gives one of the
// game's key strings as it is pressed (or the stick pushed past half way),
// or does one of the machine's own actions (the Guide button opens the
// player's menu).
// The default mapping, documented in the README, can be changed input by
// input in the settings file's [gamepad] section. Every machine with
// gamepads (the window, the browser) uses this one mapping.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "hosts/common/controls/binding.hpp"
#include "hosts/common/keys/machine_actions.hpp"

namespace beluna {

enum class PadInput {
  A,
  B,
  X,
  Y,
  Back,
  Guide,
  Start,
  LeftStick,
  RightStick,
  LeftShoulder,
  RightShoulder,
  DpadUp,
  DpadDown,
  DpadLeft,
  DpadRight,
  LeftStickLeft,
  LeftStickRight,
  LeftStickUp,
  LeftStickDown,
};
inline constexpr int kPadInputs = static_cast<int>(PadInput::LeftStickDown) + 1;

// The names the settings file uses: SDL's button names (a, b, x, y, back,
// guide, start, leftstick, rightstick, leftshoulder, rightshoulder, dpup,
// dpdown, dpleft, dpright) and the stick's directions (leftx-, leftx+,
// lefty-, lefty+).
std::string_view PadInputName(PadInput input);
std::optional<PadInput> PadInputFromName(std::string_view name);
// The names above as a list for messages.
std::string KnownPadInputs();
// How the player's menu names an input: A, B, X, Y, Back, Guide, Start,
// LS, RS, LB, RB, D-pad up ..., stick up ...
std::string_view PadInputLabel(PadInput input);

class PadMapping {
 public:
  // The default mapping: D-pad and left stick the cursor keys, A Space, Y X B
  // the lanes 1 2 3, Start Enter, Back Esc, the right shoulder F10, Guide
  // the menu.
  PadMapping();
  // Applies the [gamepad] bindings of the settings file; an input or a key
  // it does not know (which the settings reader has named) is skipped.
  void Apply(const std::vector<Binding>& bindings);
  // The key string the input types, "" for none (an action, or nothing).
  const std::string& KeyFor(PadInput input) const { return keys_[static_cast<std::size_t>(input)]; }
  // The machine's action the input does, or none.
  std::optional<MachineAction> ActionFor(PadInput input) const {
    return actions_[static_cast<std::size_t>(input)];
  }

 private:
  // Binds `input` to the game key or the action named `name`; a name that is
  // neither changes nothing.
  void Set(PadInput input, std::string_view name);

  std::array<std::string, kPadInputs> keys_;
  std::array<std::optional<MachineAction>, kPadInputs> actions_{};
};

}  // namespace beluna
