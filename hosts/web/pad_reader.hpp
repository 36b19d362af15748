// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Gamepads read as a whole at each look, as the browser's Gamepad API gives
// them (a state, not events): each input newly pressed since the last look
// types its key, as a controller event does in the window. The left stick
// types a cursor key as it is pushed past half way, and again only after it
// came back under a quarter.
#pragma once

#include <array>
#include <cstddef>

#include "hosts/common/controls/pad_mapping.hpp"
#include "platform/services/keyboard.hpp"

namespace beluna {

// The stick's full push on an axis, as SDL counts it.
inline constexpr int kStickFull = 32767;

// One pad as it stands: which buttons are down (indexed by PadInput, A to
// DpadRight) and the left stick, each axis -kStickFull to kStickFull (right
// and down positive).
struct PadState {
  std::array<bool, kPadInputs> down{};  // the stick's directions are ignored here
  int stickX = 0;
  int stickY = 0;
};

// The state of a pad of the browser's standard layout: buttons 0 A, 1 B,
// 2 X, 3 Y, 4 and 5 the shoulders, 8 Back, 9 Start, 10 and 11 the sticks,
// 12 to 15 the D-pad (up, down, left, right), 16 Guide; axes 0 and 1 the
// left stick, scaled to +-kStickFull.
PadState StandardPadState(const bool* buttons, std::size_t buttonCount, const int* axes,
                          std::size_t axisCount);

class PadReader {
 public:
  static constexpr int kPads = 4;

  explicit PadReader(PadMapping mapping = {}) : mapping_(std::move(mapping)) {}
  // Looks at pad `index` (0 to kPads - 1; others are ignored); the keys of
  // the inputs pressed since its last look go to `out`.
  void Look(int index, const PadState& state, KeyBuffer& out);
  // The same look, answering the inputs pressed since the last one (by
  // PadInput) for the machine to act on, as it does while its menu is open.
  std::array<bool, kPadInputs> Pressed(int index, const PadState& state);
  const PadMapping& Mapping() const { return mapping_; }
  // Pad `index` went away: all of its inputs count as released.
  void Forget(int index);

 private:
  struct Seen {
    std::array<bool, kPadInputs> down{};
  };
  PadMapping mapping_;
  std::array<Seen, kPads> pads_{};
};

}  // namespace beluna
