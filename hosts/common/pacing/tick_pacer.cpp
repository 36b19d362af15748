// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Beats on a monotonic counter, exact over any length of run: beat n falls
// due ceil(n x 65536 x frequency / 1193182) after the start.
#include "hosts/common/pacing/tick_pacer.hpp"

#include "platform/services/ticks.hpp"

namespace beluna {

TickPacer::TickPacer(std::uint64_t frequency, std::uint64_t now)
    : frequency_(frequency == 0 ? 1 : frequency), start_(now) {}

std::uint64_t TickPacer::DeadlineOf(std::uint64_t tick) const {
  const unsigned __int128 scaled =
      static_cast<unsigned __int128>(tick + missed_) * kTimerDivisor * frequency_;
  return start_ + static_cast<std::uint64_t>((scaled + kTimerHz - 1) / kTimerHz);
}

std::uint64_t TickPacer::BeatAt(std::uint64_t now) const {
  const unsigned __int128 elapsed = static_cast<unsigned __int128>(now - start_) * kTimerHz;
  const unsigned __int128 beat = static_cast<unsigned __int128>(kTimerDivisor) * frequency_;
  return static_cast<std::uint64_t>(elapsed / beat);
}

void TickPacer::Advance(std::uint64_t now) {
  ++ticks_;
  // Had the next tick fallen due already, the game would take it at once:
  // this tick takes the latest beat instead, so the next waits for its own.
  if (now >= NextDeadline()) missed_ = BeatAt(now) - ticks_;
}

void TickPacer::Hold(std::uint64_t now) {
  if (held_) return;
  held_ = true;
  heldAt_ = now;
}

void TickPacer::Resume(std::uint64_t now) {
  if (!held_) return;
  held_ = false;
  if (now > heldAt_) start_ += now - heldAt_;
}

}  // namespace beluna
