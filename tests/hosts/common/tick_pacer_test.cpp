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

// A pace stretches the beat from the last tick on; the ticks counted stay
// one at each Advance, and a held pacer keeps its held time.
TEST(TickPacer, APaceStretchesTheBeatFromTheLastTick) {
  const struct {
    int pace;
    std::uint64_t changedAt;  // after tick 2, taken on time at 2 * kTick
    std::uint64_t next;       // tick 3's deadline
    std::uint64_t takenAt;    // when tick 3 is taken
    std::uint64_t after;      // tick 4's deadline
  } cases[] = {
      {100, 2 * kTick + 10, 3 * kTick, 3 * kTick, 4 * kTick},
      {50, 2 * kTick + 10, 4 * kTick, 4 * kTick, 6 * kTick},
      {80, 2 * kTick + 10, 2 * kTick + 81920, 2 * kTick + 81920, 2 * kTick + 163840},
      {800, 2 * kTick + 10, 2 * kTick + kTick / 8, 2 * kTick + kTick / 8, 2 * kTick + kTick / 4},
      // Sped up half a tick into a tick: the next has fallen due and is
      // taken at once, and the one after waits for its own beat.
      {800, 2 * kTick + kTick / 2, 2 * kTick + kTick / 8, 2 * kTick + kTick / 2,
       2 * kTick + 5 * kTick / 8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pace << " at " << c.changedAt);
    TickPacer pacer(1193182, 0);
    pacer.Advance(kTick);
    pacer.Advance(2 * kTick);
    pacer.SetPace(c.pace, c.changedAt);
    EXPECT_EQ(pacer.Pace(), c.pace);
    EXPECT_EQ(pacer.NextDeadline(), c.next);
    pacer.Advance(c.takenAt);
    EXPECT_EQ(pacer.Ticks(), 3u);
    EXPECT_EQ(pacer.NextDeadline(), c.after);
  }
  // Half the pace over a long run: twice the time for the same ticks,
  // without drift, and back to the game's own pace from where it stood.
  TickPacer pacer(1000000, 0);
  pacer.SetPace(50, 0);
  for (int i = 0; i < 18206; ++i) pacer.Advance(pacer.NextDeadline());
  EXPECT_EQ(pacer.NextDeadline(), (18207ull * 65536 * 2000000 + 1193181) / 1193182);
  const std::uint64_t last = (18206ull * 65536 * 2000000 + 1193181) / 1193182;
  pacer.SetPace(100, last);
  EXPECT_EQ(pacer.NextDeadline(), last + (65536ull * 1000000 + 1193181) / 1193182);
  // Changed while held: the held time still does not count.
  TickPacer held(1193182, 0);
  held.Advance(kTick);
  held.Hold(kTick + 5);
  held.SetPace(50, kTick + 100);
  held.Resume(kTick + 5 + 1000 * kTick);
  EXPECT_EQ(held.NextDeadline(), kTick + 2 * kTick + 1000 * kTick);
}

}  // namespace
}  // namespace beluna
