// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The background player: at every player tick it counts down the entry now
// sounding and, when that is done, takes the next one from the note queue.
//
// Player ticks come at 1193182 / 2048 a second, exactly 32 to a clock tick.
// Whoever drives the player (the audio output, or the clock when there is no
// audio device) calls Tick; PlayMusic reaches the player only with the audio
// lock of the machine held.
#pragma once

#include <cstdint>

#include "platform/sound/note_queue.hpp"

namespace beluna {

inline constexpr std::int64_t kPlayerTicksPerClockTick = 32;
inline constexpr std::int64_t kPlayerTickDivisor = 2048;  // of the 1193182 Hz timer input

class SpeakerPlayer {
 public:
  NoteQueue& Queue() { return queue_; }
  const NoteQueue& Queue() const { return queue_; }

  // Lets the player run; it stops by itself when the queue runs dry.
  void Start() { running_ = true; }
  // Stops the player, switches the speaker off and empties the queue.
  void Reset();
  void Tick();

  bool Running() const { return running_; }
  // Player ticks left of the entry now sounding.
  std::uint16_t Remaining() const { return remaining_; }
  // The speaker's divisor now, 0 while the speaker is off.
  std::uint16_t Divisor() const { return divisor_; }
  // True while more than one note waits in the queue or the sounding entry
  // has more than one tick left: what a tune in foreground mode waits for.
  // A tune of one note therefore does not wait for it at all.
  bool NotesLeft() const { return queue_.PendingNotes() > 1 || remaining_ > 1; }

 private:
  NoteQueue queue_;
  std::uint16_t remaining_ = 0;
  std::uint16_t divisor_ = 0;
  bool running_ = false;
};

// The player the program's music goes to.
SpeakerPlayer& ThePlayer();

}  // namespace beluna
