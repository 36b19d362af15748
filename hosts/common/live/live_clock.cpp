// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// A live machine's idle, its wait for the tick, and its keys' entry.
#include "hosts/common/live/live_clock.hpp"

#include <string>
#include <utility>

namespace beluna {

LiveClock::LiveClock(LiveHost& host, std::uint32_t startSeconds, std::optional<ScriptFeed> feed)
    : host_(host), startSeconds_(startSeconds), day_(startSeconds), feed_(std::move(feed)) {}

void LiveClock::Start(std::uint64_t frequency) {
  const std::uint64_t now = host_.Now();
  pacer_ = TickPacer(frequency, now);
  if (Held()) pacer_.Hold(now);
  started_ = true;
  UpdatePace();
}

void LiveClock::Idle() {
  if (pause_.Idled(!TheKeys().Empty())) host_.GamePauseChanged(pause_.Paused());
  host_.Idling(pacer_.Ticks() + 1);
  Screen& screen = TheScreen();
  if (screen.changed && !rushing_) {
    screen.changed = false;
    host_.Present(screen);
  }
  WaitForTheNextTick();
  pacer_.Advance(host_.Now());
  // What the host read by now belongs to the tick just ended: it enters
  // as this one begins.
  host_.Gather();
  EnterKeys();
  host_.TickBegun(pacer_.Ticks());
}

void LiveClock::PumpInput() {
  host_.Gather();
  EnterKeys();
}

// Each round sleeps at most until the tick falls due; the host may wake
// sooner, to read its events or let others run.
void LiveClock::WaitForTheNextTick() {
  for (;;) {
    host_.Waiting();
    if (pacer_.Held()) {
      host_.SleepHeld();
      continue;
    }
    if (rushing_) return;
    const std::uint64_t now = host_.Now();
    const std::uint64_t deadline = pacer_.NextDeadline();
    if (now >= deadline) return;
    host_.Sleep(deadline - now);
  }
}

void LiveClock::EnterKeys() {
  const std::uint64_t tick = pacer_.Ticks();
  if (feed_) {
    typed_.Clear();
    feed_->RunUpTo(tick, typed_);
    if (const std::optional<int> noted = feed_->SpeedDue(tick);
        noted && !chosen_ && IsGameSpeed(*noted)) {
      speed_ = *noted;
      UpdatePace();
    }
  }
  for (std::string key = typed_.Pop(); !key.empty(); key = typed_.Pop()) Entered(tick, key);
}

void LiveClock::Entered(std::uint64_t tick, const std::string& key) {
  TheKeys().Push(key);
  host_.KeyEntered(tick, key);
  if (pause_.KeyEntered(key)) host_.GamePauseChanged(false);
}

void LiveClock::SetSpeed(int percent) {
  chosen_ = true;
  speed_ = percent;
  UpdatePace();
}

void LiveClock::SetRushing(bool on) {
  if (rushing_ == on) return;
  rushing_ = on;
  if (!on && started_) pacer_.Rebase(host_.Now());
}

void LiveClock::SetFast(bool on) {
  fast_ = on && feed_.has_value();
  UpdatePace();
}

void LiveClock::UpdatePace() {
  const int pace = fast_ ? 100 * kFastWatchFactor : speed_;
  if (!started_ || pace == pacer_.Pace()) return;
  pacer_.SetPace(pace, host_.Now());
  host_.PaceChanged(pace);
}

void LiveClock::Hold(HoldReason reason, bool on) {
  const bool before = Held();
  if (on) {
    holds_ |= static_cast<unsigned>(reason);
  } else {
    holds_ &= ~static_cast<unsigned>(reason);
  }
  if (Held() == before) return;
  const std::uint64_t now = host_.Now();
  if (Held()) {
    pacer_.Hold(now);
  } else {
    pacer_.Resume(now);
  }
  host_.HoldChanged(Held());
}

}  // namespace beluna
