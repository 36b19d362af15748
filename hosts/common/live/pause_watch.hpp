// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Tells, from what the game does and never by asking it, that the game is in
// its own F10 pause, so that the host can say so over the picture.
//
// In play the game paces every frame on the clock: it reads the clock as it
// waits for the next tick. The pause is a wait for a key that reads no clock
// at all. So: F10 enters while the game paces on the clock; the frame that
// reads it still reads the clock; if the wait after that reads no clock and
// finds no key waiting, the game waits in its pause, until the next key
// enters. On a screen where F10 does nothing (the title menu) the game goes
// on reading the clock and nothing is shown. The watch only looks: what the
// game does is the same with it or without it.
#pragma once

#include <cstdint>
#include <string_view>

namespace beluna {

class PauseWatch {
 public:
  // The game read the clock.
  void ClockRead() { read_ = true; }
  // The game idles; `keysWaiting` when its key buffer holds keys. True when
  // that made the pause begin or end.
  bool Idled(bool keysWaiting);
  // `key` entered the game's key buffer; true when that ended the pause.
  bool KeyEntered(std::string_view key);
  // True while the game waits in its pause.
  bool Paused() const { return stage_ == Stage::Paused; }

 private:
  enum class Stage : std::uint8_t { None, Entered, Read, Paused };
  Stage stage_ = Stage::None;
  bool read_ = false;    // the game read the clock since it last idled
  bool pacing_ = false;  // the wait that ended last read the clock
};

}  // namespace beluna
