// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The window's clock: clock ticks counted one at each idle, as in a headless
// run, and paced by a monotonic counter on a beat of one tick period, so
// that a session in the window replays headless tick for tick. A tick taken
// late by less than a period keeps its place on the beat; one taken a whole
// period late or more (the process held up) makes up none of the beats it
// missed: the next tick falls due on the next beat. Time held (the window
// unfocused) moves the beat on with it.
//
// The pace stretches or shortens the beat: at 50 per cent a tick lasts two
// periods of the clock. The ticks counted are the same at any pace.
#pragma once

#include <cstdint>

namespace beluna {

class TickPacer {
 public:
  // `frequency`: counter units a second; `now`: the counter at tick 0.
  TickPacer(std::uint64_t frequency, std::uint64_t now);

  // Ticks taken since the start.
  std::uint64_t Ticks() const { return ticks_; }
  // The counter value at which the next tick falls due.
  std::uint64_t NextDeadline() const { return DeadlineOf(ticks_ + 1); }
  // Takes the next tick at `now` (at its deadline or later).
  void Advance(std::uint64_t now);
  // The clock stands still from `Hold` to `Resume`.
  void Hold(std::uint64_t now);
  void Resume(std::uint64_t now);
  bool Held() const { return held_; }
  // From `now` on, a beat lasts 100 / `percent` tick periods (percent at
  // least 1); the next tick falls due that long after the last one did.
  void SetPace(int percent, std::uint64_t now);
  // The next tick falls due one beat after `now`, however many ticks were
  // taken before their beats (a replay run ahead at full speed).
  void Rebase(std::uint64_t now);
  int Pace() const { return pace_; }

 private:
  std::uint64_t DeadlineOf(std::uint64_t tick) const;
  // The last beat that has fallen due by `now`.
  std::uint64_t BeatAt(std::uint64_t now) const;

  std::uint64_t frequency_;
  std::uint64_t origin_;          // the counter at beat `originBeat_`, moved on by held time
  std::uint64_t originBeat_ = 0;  // where the pace last changed
  std::uint64_t ticks_ = 0;
  std::uint64_t missed_ = 0;  // beats no tick was taken at
  std::uint64_t heldAt_ = 0;
  int pace_ = 100;
  bool held_ = false;
};

}  // namespace beluna
