// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The player's tick: an entry of duration d sounds for the d player ticks
// that begin with the tick that takes it from the queue.
#include "platform/sound/speaker_player.hpp"

namespace beluna {

void SpeakerPlayer::Reset() {
  queue_.Clear();
  remaining_ = 0;
  tone_ = 0;
  divisor_ = 0;
  running_ = false;
  aheadFirst_ = 0;
  aheadCount_ = 0;
}

void SpeakerPlayer::Run() {
  if (!running_) return;
  while (remaining_ == 0) {
    NoteEntry entry;
    if (!queue_.Pop(entry)) {
      running_ = false;
      tone_ = 0;
      return;
    }
    tone_ = entry.divisor;
    remaining_ = entry.duration;
  }
  --remaining_;
}

void SpeakerPlayer::Tick() {
  if (aheadCount_ == 0) {
    Run();
    divisor_ = tone_;
    return;
  }
  divisor_ = ahead_[static_cast<std::size_t>(aheadFirst_)];
  aheadFirst_ = (aheadFirst_ + 1) % kPlayerTicksPerClockTick;
  --aheadCount_;
}

bool SpeakerPlayer::RunAhead() {
  if (aheadCount_ == kPlayerTicksPerClockTick) return false;
  Run();
  ahead_[static_cast<std::size_t>((aheadFirst_ + aheadCount_) % kPlayerTicksPerClockTick)] = tone_;
  ++aheadCount_;
  return true;
}

SpeakerPlayer& ThePlayer() {
  static SpeakerPlayer player;
  return player;
}

}  // namespace beluna
