// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The window's clock: clock ticks counted one at each idle, as in a headless
// run, and paced by a monotonic counter so that tick n falls due n tick
// periods after the start. So the game never skips a tick, and a session in
// the window replays headless tick for tick. Time held (the window
// unfocused) and a long stall (the process held up) move the start on,
// rather than have the game race to catch up.
#pragma once

#include <cstdint>

namespace beluna {

class TickPacer {
 public:
  // A tick taken later than this after it fell due starts the count anew
  // from then (about half a second).
  static constexpr std::uint64_t kMostLagTicks = 9;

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

 private:
  std::uint64_t DeadlineOf(std::uint64_t tick) const;

  std::uint64_t frequency_;
  std::uint64_t start_;  // the counter at tick 0, moved on by held time
  std::uint64_t ticks_ = 0;
  std::uint64_t heldAt_ = 0;
  bool held_ = false;
};

}  // namespace beluna
