// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The player's tick: an entry of duration d sounds for the d player ticks
// that begin with the tick that takes it from the queue.
#include "platform/sound/speaker_player.hpp"

namespace beluna {

void SpeakerPlayer::Reset() {
  queue_.Clear();
  remaining_ = 0;
  divisor_ = 0;
  running_ = false;
}

void SpeakerPlayer::Tick() {
  if (!running_) return;
  while (remaining_ == 0) {
    NoteEntry entry;
    if (!queue_.Pop(entry)) {
      running_ = false;
      divisor_ = 0;
      return;
    }
    divisor_ = entry.divisor;
    remaining_ = entry.duration;
  }
  --remaining_;
}

SpeakerPlayer& ThePlayer() {
  static SpeakerPlayer player;
  return player;
}

}  // namespace beluna
