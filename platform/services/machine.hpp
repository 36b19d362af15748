// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The seam between the platform services and the machine that runs them.
//
// Three machines implement it: the SDL window (hosts/sdl), the scripted
// headless replay (hosts/headless) and the browser page (hosts/web). The
// services keep the screen, the key buffer and the rest of the state; a
// machine shows the screen, fills the key buffer, counts clock ticks and
// waits.
#pragma once

#include <array>
#include <cstdint>

#include "platform/services/game_end.hpp"
#include "platform/services/keyboard.hpp"
#include "platform/services/screen_size.hpp"

namespace beluna {

// The 320 x 200 indexed screen and its 256 palette registers (6-bit RGB).
struct Screen {
  std::array<std::uint8_t, kScreenPixels> pixels{};
  std::array<std::array<std::uint8_t, 3>, 256> palette{};
  // Set by every change, cleared by the machine when it has shown the screen.
  bool changed = true;
};

// A 6-bit palette component as 8 bits: (v << 2) | (v >> 4).
constexpr std::uint8_t WidenComponent(std::uint8_t v) {
  return static_cast<std::uint8_t>((v << 2) | (v >> 4));
}

class Machine {
 public:
  virtual ~Machine() = default;
  // Called once as a run begins, when the service state is fresh.
  virtual void Start() {}
  // Clock ticks since midnight, 0 to kTicksPerDay - 1.
  virtual std::uint32_t Ticks() = 0;
  // The one wait of the game: shows the screen if it changed, then waits for
  // the next clock tick or the next input, whichever comes first. The
  // headless machine advances its virtual clock by one tick here.
  virtual void Idle() = 0;
  // Moves input the machine still holds (events queued in the window system)
  // into the key buffer, without waiting, so that a drain of the buffer also
  // drains keys typed while the game was busy.
  virtual void PumpInput() {}
  // The mouse as the mouse driver reports it (x 0 to 639, y 0 to 199 in the
  // 320 x 200 mode, limited to the range set last).
  struct Mouse {
    int x = 0;
    int y = 0;
    bool left = false;
    bool right = false;
  };
  virtual Mouse ReadMouse() { return {}; }
  virtual void SetMouseRange(int /*xmin*/, int /*ymin*/, int /*xmax*/, int /*ymax*/) {}
  // True when the screen is a console a person reads: the fatal report then
  // waits there for a key before the program ends.
  virtual bool InteractiveConsole() { return false; }
  // A game's first frame has begun, and a game has ended with its end panel
  // on the screen (game_end.hpp). A machine may keep or show them; they
  // change nothing the game does.
  virtual void GameBegun() {}
  virtual void GameEnded(const GameEnd& /*end*/) {}
};

// The machine the services run on, and the state they share with it.
void InstallMachine(Machine* machine);
Machine& CurrentMachine();
Screen& TheScreen();
KeyBuffer& TheKeys();

}  // namespace beluna
