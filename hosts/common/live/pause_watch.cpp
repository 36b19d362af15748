// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The stages from F10 entered to the game waiting in its pause.
#include "hosts/common/live/pause_watch.hpp"

#include "platform/services/keyboard.hpp"

namespace beluna {

bool PauseWatch::Idled(bool keysWaiting) {
  const bool read = read_;
  read_ = false;
  pacing_ = read;
  switch (stage_) {
    case Stage::None: return false;
    case Stage::Entered:
      // The frame that takes the key: it read the clock, or F10 did not
      // come in play.
      stage_ = read ? Stage::Read : Stage::None;
      return false;
    case Stage::Read:
      stage_ = !read && !keysWaiting ? Stage::Paused : Stage::None;
      return stage_ == Stage::Paused;
    case Stage::Paused:
      // The game went on without a key (it cannot in its pause): no pause.
      if (!read) return false;
      stage_ = Stage::None;
      return true;
  }
  return false;
}

bool PauseWatch::KeyEntered(std::string_view key) {
  const bool wasPaused = Paused();
  if (key == ExtendedKey(scan::kF10) && pacing_ && !wasPaused) {
    stage_ = Stage::Entered;
  } else {
    stage_ = Stage::None;
  }
  return wasPaused;
}

}  // namespace beluna
