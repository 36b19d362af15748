// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The background player: at every player tick it counts down the entry now
// sounding and, when that is done, takes the next one from the note queue.
//
// Player ticks come at 1193182 / 2048 a second, exactly 32 to a clock tick.
// The speaker's stream ticks the player as it renders a clock tick's
// samples, which every machine does as the game idles. PlayMusic's waits,
// which end inside a clock tick, run the player ahead of the stream, tick by
// tick up to the end of the clock tick the game is in; the stream then plays
// those ticks as they were run. Only the game's thread runs the player.
#pragma once

#include <array>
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
  // The stream's tick: the next player tick sounds, either one run ahead
  // already or one run now.
  void Tick();
  // Runs the next player tick now, ahead of the stream; false, and nothing
  // runs, when the ticks of the current clock tick have all been run. The
  // stream must stand at the start of that clock tick.
  bool RunAhead();

  bool Running() const { return running_; }
  // Player ticks left of the entry now sounding, as far as the player has run.
  std::uint16_t Remaining() const { return remaining_; }
  // The divisor of the speaker in the stream's last tick, 0 while it is off.
  std::uint16_t Divisor() const { return divisor_; }
  // True while more than one note waits in the queue or the sounding entry
  // has more than one tick left: what a tune in foreground mode waits for.
  // A tune of one note therefore does not wait for it at all.
  bool NotesLeft() const { return queue_.PendingNotes() > 1 || remaining_ > 1; }

 private:
  // The player's tick itself; its divisor goes to `tone_`.
  void Run();

  NoteQueue queue_;
  std::uint16_t remaining_ = 0;
  std::uint16_t tone_ = 0;     // the divisor as far as the player has run
  std::uint16_t divisor_ = 0;  // the divisor the stream sounds
  bool running_ = false;
  // The divisors of the ticks run ahead, for the stream to sound in order.
  std::array<std::uint16_t, kPlayerTicksPerClockTick> ahead_{};
  int aheadFirst_ = 0;
  int aheadCount_ = 0;
};

// The player the program's music goes to.
SpeakerPlayer& ThePlayer();

}  // namespace beluna
