// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Beats on a monotonic counter, exact over any length of run: at a pace of
// p per cent, beat n falls due ceil((n - n0) x 65536 x frequency x 100 /
// (1193182 x p)) after the counter at beat n0, where the pace last changed.
#include "hosts/common/pacing/tick_pacer.hpp"

#include <algorithm>

#include "platform/services/ticks.hpp"

namespace beluna {
namespace {

using Wide = unsigned __int128;

}  // namespace

TickPacer::TickPacer(std::uint64_t frequency, std::uint64_t now)
    : frequency_(frequency == 0 ? 1 : frequency), origin_(now) {}

std::uint64_t TickPacer::DeadlineOf(std::uint64_t tick) const {
  const Wide beats = tick + missed_ - originBeat_;
  const Wide scaled = beats * kTimerDivisor * frequency_ * 100u;
  const Wide per = static_cast<Wide>(kTimerHz) * static_cast<unsigned>(pace_);
  return origin_ + static_cast<std::uint64_t>((scaled + per - 1) / per);
}

std::uint64_t TickPacer::BeatAt(std::uint64_t now) const {
  const Wide elapsed = static_cast<Wide>(now - origin_) * kTimerHz * static_cast<unsigned>(pace_);
  const Wide beat = static_cast<Wide>(kTimerDivisor) * frequency_ * 100u;
  return originBeat_ + static_cast<std::uint64_t>(elapsed / beat);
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
  if (now > heldAt_) origin_ += now - heldAt_;
}

void TickPacer::Rebase(std::uint64_t now) {
  origin_ = now;
  originBeat_ = ticks_ + missed_;
  heldAt_ = now;
}

void TickPacer::SetPace(int percent, std::uint64_t now) {
  percent = std::max(percent, 1);
  if (percent == pace_) return;
  // The beat of the last tick taken becomes the new origin: the next tick
  // falls due one new beat after it, or at once when that has passed.
  const std::uint64_t last = DeadlineOf(ticks_);
  origin_ = held_ ? last : std::min(last, now);
  originBeat_ = ticks_ + missed_;
  pace_ = percent;
}

}  // namespace beluna
