// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The frames-per-second counter, measured against the clock.
#include "gfx/frame_counter.hpp"

#include "platform/numbers/real.hpp"
#include "platform/services/services.hpp"

namespace beluna {
namespace {

constexpr int kSecondsPerDay = 86400;

Single g_start;
std::int16_t g_frames = 0;
std::int16_t g_rate = 0;

}  // namespace

void ResetFrameCounter() {
  g_start = ReadClock();
  g_frames = 0;
}

void CountFrame() {
  g_frames = static_cast<std::int16_t>(g_frames + 1);
  Single elapsed = ReadClock() - g_start;
  // The clock restarts from 0 at midnight.
  if (elapsed < Single()) elapsed = elapsed + Single::FromInt(kSecondsPerDay);
  if (elapsed >= Single::FromInt(1)) {
    g_rate = g_frames;
    ResetFrameCounter();
  }
}

std::int16_t FrameRate() { return g_rate; }

void ClearFrameRate() {
  g_start = Single();
  g_frames = 0;
  g_rate = 0;
}

}  // namespace beluna
