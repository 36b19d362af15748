// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The window's clock: tick deadlines on the counter, late ticks, stalls and
// held time.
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

// A tick taken late: where the next falls due. Late by less than a period,
// the beat holds; by a period or more, the beats missed are dropped and the
// next tick waits for the next beat, never following at once.
TEST(TickPacer, ALateTickMakesUpNoMissedBeat) {
  const struct {
    std::uint64_t takenAt;  // tick 1, due at kTick
    std::uint64_t next;
  } cases[] = {
      {kTick, 2 * kTick},                  // on time
      {kTick + kTick / 2, 2 * kTick},      // half a period late: the beat holds
      {2 * kTick - 1, 2 * kTick},          // just short of a period
      {2 * kTick, 3 * kTick},              // a whole period: tick 2 would follow at once
      {4 * kTick + kTick / 2, 5 * kTick},  // a stall of 3.5 periods
      {1000 * kTick + 7, 1001 * kTick},    // a stall of a minute
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.takenAt);
    TickPacer pacer(1193182, 0);
    pacer.Advance(c.takenAt);
    EXPECT_EQ(pacer.Ticks(), 1u);
    EXPECT_EQ(pacer.NextDeadline(), c.next);
    // Taken on time from then on, one a period on the beat.
    pacer.Advance(pacer.NextDeadline());
    EXPECT_EQ(pacer.NextDeadline(), c.next + kTick);
  }
  // On a counter whose beat is not a whole number of units, the beat after
  // a stall is the one of the run's own grid.
  TickPacer micro(1000000, 0);
  micro.Advance(1000000);  // tick 1 taken a second late
  EXPECT_EQ(micro.NextDeadline(), (19ull * 65536 * 1000000 + 1193181) / 1193182);
}

TEST(TickPacer, HeldTimeMovesTheBeatOn) {
  TickPacer pacer(1193182, 0);
  pacer.Advance(kTick + 100);
  // Held for a minute: the clock stands still and goes on from the resume.
  pacer.Hold(kTick + 200);
  EXPECT_TRUE(pacer.Held());
  pacer.Resume(kTick + 200 + 1093 * kTick);
  EXPECT_FALSE(pacer.Held());
  EXPECT_EQ(pacer.Ticks(), 1u);
  EXPECT_EQ(pacer.NextDeadline(), 2 * kTick + 1093 * kTick);
}

}  // namespace
}  // namespace beluna
