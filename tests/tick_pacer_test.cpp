// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The window's clock: tick deadlines on the counter, held time and stalls.
#include "hosts/common/pacing/tick_pacer.hpp"

#include <gtest/gtest.h>

namespace beluna {
namespace {

// A counter of 1193182 units a second: a tick is exactly 65536 units.
constexpr std::uint64_t kTick = 65536;

TEST(TickPacer, TicksFallDueOnePeriodApartWithoutDrift) {
  TickPacer pacer(1193182, 1000);
  EXPECT_EQ(pacer.NextDeadline(), 1000 + kTick);
  for (int i = 0; i < 1000; ++i) pacer.Advance(pacer.NextDeadline());
  EXPECT_EQ(pacer.Ticks(), 1000u);
  EXPECT_EQ(pacer.NextDeadline(), 1000 + 1001 * kTick);
  // A microsecond counter: the deadlines round up, never drifting.
  TickPacer micro(1000000, 0);
  for (int i = 0; i < 18206; ++i) micro.Advance(micro.NextDeadline());
  EXPECT_EQ(micro.NextDeadline(), (18207ull * 65536 * 1000000 + 1193181) / 1193182);
}

TEST(TickPacer, HeldTimeAndLongStallsMoveTheStartOn) {
  TickPacer pacer(1193182, 0);
  // A tick taken a little late: the next keeps its own deadline, to catch up.
  pacer.Advance(kTick + 3 * kTick);
  EXPECT_EQ(pacer.NextDeadline(), 2 * kTick);
  // Held for a minute: the clock stands still and goes on from the resume.
  pacer.Hold(4 * kTick);
  EXPECT_TRUE(pacer.Held());
  pacer.Resume(4 * kTick + 1093 * kTick);
  EXPECT_FALSE(pacer.Held());
  EXPECT_EQ(pacer.NextDeadline(), 2 * kTick + 1093 * kTick);
  // A stall of more than the lag allowed: that tick counts as on time.
  const std::uint64_t late = pacer.NextDeadline() + 20 * kTick;
  pacer.Advance(late);
  EXPECT_EQ(pacer.NextDeadline(), late + kTick);
}

}  // namespace
}  // namespace beluna
