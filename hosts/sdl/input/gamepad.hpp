// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Gamepads through SDL's game controller API: every controller plugged in,
// before or during the game, gives the inputs the pad mapping (or, while it
// is open, the player's menu) takes. A button gives its input as it is
// pressed; the left stick gives a direction as it is pushed past half way,
// and again only after it has come back.
#pragma once

#include <SDL.h>

#include <array>
#include <optional>

#include "hosts/common/controls/pad_mapping.hpp"

namespace beluna {

class Gamepads {
 public:
  Gamepads() = default;
  ~Gamepads();
  Gamepads(const Gamepads&) = delete;
  Gamepads& operator=(const Gamepads&) = delete;

  // Starts SDL's game controller subsystem and opens what is plugged in;
  // false when the subsystem is not there (the game plays on without).
  bool Open();
  // Acts on a controller event (plug, unplug, button, axis); the input it
  // presses, or none.
  std::optional<PadInput> Handle(const SDL_Event& event);

 private:
  static constexpr int kMostPads = 8;
  struct Pad {
    SDL_GameController* controller = nullptr;
    SDL_JoystickID id = -1;
    // Per stick axis: -1, 0 or +1, where it was last pushed.
    std::array<int, 2> stick{};
  };
  Pad* Find(SDL_JoystickID id);
  void Attach(int deviceIndex);
  void Detach(SDL_JoystickID id);
  static std::optional<PadInput> Stick(Pad& pad, int axis, int value);

  std::array<Pad, kMostPads> pads_{};
  bool open_ = false;
};

}  // namespace beluna
