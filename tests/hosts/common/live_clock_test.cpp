// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The live clock on a machine of its own: when keys enter and with which
// tick, a played script in place of the player, holds, late ticks and the
// day's tick count.
#include "hosts/common/live/live_clock.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "hosts/common/replay/replay_script.hpp"
#include "hosts/common/replay/script_feed.hpp"
#include "platform/services/errors.hpp"
#include "platform/services/services.hpp"
#include "platform/services/ticks.hpp"

namespace beluna {
namespace {

// A counter of 1193182 units a second: a tick is exactly 65536 units.
constexpr std::uint64_t kFrequency = 1193182;
constexpr std::uint64_t kTick = 65536;

struct Entered {
  std::uint64_t tick;
  std::string key;
  bool operator==(const Entered&) const = default;
};

// A machine whose counter moves only as the clock sleeps, exactly as far as
// asked unless `late` says more. What the machine does in the middle of a
// wait or as it gathers its input is given as callbacks.
class FakeHost final : public LiveHost {
 public:
  std::uint64_t now = 0;
  std::uint64_t late = 0;  // added to the next sleep
  std::function<void()> onSleep, onSleepHeld, onGather;
  std::vector<Entered> entered;
  std::vector<bool> holds;   // HoldChanged, in order
  std::vector<int> paces;    // PaceChanged, in order
  std::vector<bool> pauses;  // GamePauseChanged, in order
  std::vector<std::string> log;
  int sleeps = 0;

  std::uint64_t Now() override { return now; }
  void Waiting() override {}
  void SleepHeld() override {
    now += 1000 * kTick;
    if (onSleepHeld) onSleepHeld();
  }
  void Sleep(std::uint64_t units) override {
    ++sleeps;
    now += units + std::exchange(late, 0);
    if (onSleep) onSleep();
  }
  void HoldChanged(bool held) override { holds.push_back(held); }
  void Idling(std::uint64_t next) override { log.push_back("idling " + std::to_string(next)); }
  void Present(const Screen&) override { log.push_back("present"); }
  void Gather() override {
    log.push_back("gather");
    if (onGather) onGather();
  }
  void KeyEntered(std::uint64_t tick, std::string_view key) override {
    entered.push_back({tick, std::string(key)});
    log.push_back("key " + std::string(key));
  }
  void TickBegun(std::uint64_t tick) override { log.push_back("tick " + std::to_string(tick)); }
  void PaceChanged(int percent) override { paces.push_back(percent); }
  void GamePauseChanged(bool paused) override { pauses.push_back(paused); }
};

class LiveClockTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetServices(); }

  std::vector<std::string> GameKeys() {
    std::vector<std::string> keys;
    for (std::string key = TheKeys().Pop(); !key.empty(); key = TheKeys().Pop()) {
      keys.push_back(key);
    }
    return keys;
  }

  FakeHost host;
};

TEST_F(LiveClockTest, AnIdleShowsWaitsTakesTheTickAndEntersItsKeysInThatOrder) {
  LiveClock clock(host, 12 * 3600, std::nullopt);
  clock.Start(kFrequency);
  host.onGather = [&] { clock.Typed().Push("x"); };
  clock.Idle();
  EXPECT_EQ(host.log,
            (std::vector<std::string>{"idling 1", "present", "gather", "key x", "tick 1"}));
  EXPECT_EQ(host.now, kTick);
  // The screen is shown again only once it changes.
  host.log.clear();
  host.onGather = nullptr;
  clock.Idle();
  EXPECT_EQ(host.log, (std::vector<std::string>{"idling 2", "gather", "tick 2"}));
  TheScreen().changed = true;
  host.log.clear();
  clock.Idle();
  EXPECT_EQ(host.log, (std::vector<std::string>{"idling 3", "present", "gather", "tick 3"}));
}

// Keys typed in the middle of a tick (during its wait), or read as the next
// one begins, enter as that one begins, in the order typed; the game's own
// drain takes them in the tick it is in.
TEST_F(LiveClockTest, KeysEnterOnlyAsATickBeginsEachWithItsTick) {
  LiveClock clock(host, 12 * 3600, std::nullopt);
  clock.Start(kFrequency);
  clock.Typed().Push("a");  // typed before the first idle: enters at tick 1
  int idle = 1;
  host.onSleep = [&] {
    EXPECT_TRUE(TheKeys().Empty()) << "a key entered in the middle of tick " << idle - 1;
    if (idle == 1) clock.Typed().Push("b");
    if (idle == 3) {
      clock.Typed().Push("c");
      clock.Typed().Push("d");
    }
  };
  host.onGather = [&] {
    if (idle == 3) clock.Typed().Push("e");
  };
  for (; idle <= 3; ++idle) {
    clock.Idle();
    EXPECT_EQ(clock.Tick(), static_cast<std::uint64_t>(idle));
    GameKeys();
  }
  clock.Typed().Push("f");
  clock.PumpInput();
  EXPECT_EQ(host.entered,
            (std::vector<Entered>{{1, "a"}, {1, "b"}, {3, "c"}, {3, "d"}, {3, "e"}, {3, "f"}}));
}

TEST_F(LiveClockTest, APlayedScriptsKeysEnterAtTheirTicksAndThePlayersAreDropped) {
  std::vector<std::pair<std::string, std::uint64_t>> shots;
  LiveClock* running = nullptr;
  const ShotSink sink = [&](const std::string& name, const Screen&, std::string&) {
    shots.emplace_back(name, running->Tick());
    return true;
  };
  const ReplayScript script =
      ParseReplayScript("0 key a\n2 key b\n2 shot s.png\n2 key space\n4 key up\n5 quit\n");
  ASSERT_TRUE(script.ok()) << script.error;
  LiveClock clock(host, 12 * 3600, ScriptFeed(script, sink));
  running = &clock;
  EXPECT_TRUE(clock.PlaysScript());
  // The player types in every wait and as every tick begins.
  host.onSleep = [&] { clock.Typed().Push("z"); };
  host.onGather = [&] { clock.Typed().Push("y"); };
  clock.Start(kFrequency);
  clock.EnterKeys();
  EXPECT_EQ(host.entered, (std::vector<Entered>{{0, "a"}}));
  for (int i = 0; i < 4; ++i) clock.Idle();
  clock.Typed().Push("z");
  clock.PumpInput();
  EXPECT_EQ(host.entered,
            (std::vector<Entered>{{0, "a"}, {2, "b"}, {2, " "}, {4, ExtendedKey(scan::kUp)}}));
  EXPECT_EQ(GameKeys(), (std::vector<std::string>{"a", "b", " ", ExtendedKey(scan::kUp)}));
  EXPECT_EQ(shots, (std::vector<std::pair<std::string, std::uint64_t>>{{"s.png", 2}}));
  try {
    clock.Idle();
    FAIL() << "the script's quit did not end the run";
  } catch (const ProgramExit& exit) {
    EXPECT_EQ(exit.status, 0);
  }
  EXPECT_EQ(clock.Tick(), 5u);
}

// Held for 2000 ticks' time in the middle of tick 0: the tick falls due
// that much later, and the clock has counted none of it.
TEST_F(LiveClockTest, TimeHeldDoesNotCount) {
  LiveClock clock(host, 12 * 3600, std::nullopt);
  clock.Start(kFrequency);
  host.now = 100;
  clock.Hold(HoldReason::Away, true);
  EXPECT_TRUE(clock.Held());
  int heldSleeps = 0;
  host.onSleepHeld = [&] {
    EXPECT_EQ(clock.Tick(), 0u);
    if (++heldSleeps == 2) clock.Hold(HoldReason::Away, false);
  };
  clock.Idle();
  EXPECT_EQ(heldSleeps, 2);
  EXPECT_EQ(host.holds, (std::vector<bool>{true, false}));
  EXPECT_EQ(clock.Tick(), 1u);
  EXPECT_EQ(host.now, kTick + 2000 * kTick);
  clock.Idle();
  EXPECT_EQ(host.now, 2 * kTick + 2000 * kTick);
}

// The clock stands still while any reason holds it, and the host hears of
// the clock's stop and start once each.
TEST_F(LiveClockTest, EveryHoldMustGoBeforeTheClockGoesOn) {
  LiveClock clock(host, 12 * 3600, std::nullopt);
  clock.Start(kFrequency);
  clock.Hold(HoldReason::Away, true);
  clock.Hold(HoldReason::Watcher, true);
  clock.Hold(HoldReason::Away, false);
  EXPECT_TRUE(clock.Held());
  EXPECT_TRUE(clock.HeldFor(HoldReason::Watcher));
  EXPECT_FALSE(clock.HeldFor(HoldReason::Away));
  clock.Hold(HoldReason::Away, false);  // no hold of that reason: nothing changes
  clock.Hold(HoldReason::Watcher, false);
  EXPECT_FALSE(clock.Held());
  EXPECT_EQ(host.holds, (std::vector<bool>{true, false}));
}

// A machine held up by the system for ten and a half ticks' time: the clock
// takes one tick, not the ten it missed, and the next waits for its beat.
TEST_F(LiveClockTest, ALateTickIsOneTickAndTheNextWaitsForItsBeat) {
  LiveClock clock(host, 12 * 3600, std::nullopt);
  clock.Start(kFrequency);
  host.late = 9 * kTick + kTick / 2;
  clock.Idle();
  EXPECT_EQ(clock.Tick(), 1u);
  const int sleeps = host.sleeps;
  clock.Idle();
  EXPECT_EQ(clock.Tick(), 2u);
  EXPECT_EQ(host.sleeps, sleeps + 1);
  EXPECT_EQ(host.now, 11 * kTick);
}

// The game speed stretches the wait for each tick, and the host hears of
// each change of pace; the ticks counted are the same.
TEST_F(LiveClockTest, TheSpeedPacesTheTicks) {
  LiveClock clock(host, 12 * 3600, std::nullopt);
  clock.SetSpeed(50);
  clock.Start(kFrequency);
  clock.Idle();
  EXPECT_EQ(host.now, 2 * kTick);
  clock.SetSpeed(80);
  clock.Idle();
  EXPECT_EQ(host.now, 2 * kTick + kTick * 100 / 80);
  clock.SetSpeed(80);
  clock.SetFast(true);  // only a played script runs fast
  clock.Idle();
  EXPECT_EQ(clock.Tick(), 3u);
  EXPECT_EQ(host.now, 2 * kTick + 2 * (kTick * 100 / 80));
  EXPECT_EQ(host.paces, (std::vector<int>{50, 80}));
  EXPECT_TRUE(IsGameSpeed(60));
  EXPECT_FALSE(IsGameSpeed(55));
}

// A played record's speed notes set the pace as their ticks come, unless
// the player chose a speed; held fast, it runs eight times the game's pace.
TEST_F(LiveClockTest, APlayedRecordKeepsItsSpeedUnlessThePlayerChoosesOne) {
  const ReplayScript script = ParseReplayScript(
      "# speed 50% from tick 0\n# speed 70% from tick 2\n# speed 37% from tick 3\n9 quit\n");
  ASSERT_TRUE(script.ok()) << script.error;
  EXPECT_EQ(script.speeds, (std::vector<SpeedNote>{{0, 50}, {2, 70}, {3, 37}}));
  for (const bool chosen : {false, true}) {
    SCOPED_TRACE(chosen ? "a speed chosen" : "the record's speeds");
    FakeHost fake;
    LiveClock clock(fake, 12 * 3600, ScriptFeed(script, nullptr));
    if (chosen) clock.SetSpeed(100);
    clock.Start(kFrequency);
    clock.EnterKeys();
    std::vector<std::uint64_t> at;
    for (int i = 0; i < 3; ++i) {
      clock.Idle();
      at.push_back(fake.now);
    }
    clock.SetFast(true);
    clock.Idle();
    at.push_back(fake.now);
    clock.SetFast(false);
    EXPECT_EQ(clock.Speed(), chosen ? 100 : 70);  // 37 is no game speed
    if (chosen) {
      EXPECT_EQ(at,
                (std::vector<std::uint64_t>{kTick, 2 * kTick, 3 * kTick, 3 * kTick + kTick / 8}));
      EXPECT_EQ(fake.paces, (std::vector<int>{800, 100}));
    } else {
      const std::uint64_t slow = 2 * kTick, seventy = (kTick * 100 + 69) / 70;
      EXPECT_EQ(at, (std::vector<std::uint64_t>{slow, 2 * slow, 2 * slow + seventy,
                                                2 * slow + seventy + kTick / 8}));
      EXPECT_EQ(fake.paces, (std::vector<int>{50, 70, 800, 70}));
    }
  }
}

// The game's F10 pause as the clock sees it: frames paced on the clock, F10
// typed, then waits that read no clock, until the next key.
TEST_F(LiveClockTest, TellsTheHostOfTheGamesOwnPause) {
  LiveClock clock(host, 12 * 3600, std::nullopt);
  clock.Start(kFrequency);
  const auto frame = [&] {
    clock.Ticks();
    clock.Idle();
    GameKeys();
  };
  frame();
  clock.Typed().Push(ExtendedKey(scan::kF10));
  frame();  // F10 enters as this one's tick begins
  frame();  // the frame that takes it
  clock.Idle();
  EXPECT_TRUE(clock.GamePaused());
  clock.Idle();
  host.onGather = [&] { clock.Typed().Push(" "); };
  clock.Idle();
  EXPECT_FALSE(clock.GamePaused());
  EXPECT_EQ(host.pauses, (std::vector<bool>{true, false}));
}

TEST_F(LiveClockTest, TicksCountFromTheStartTimeAndWrapAtMidnight) {
  const struct {
    std::uint32_t startSeconds;
    int idles;
    std::uint32_t ticks;
  } cases[] = {
      {0, 0, 0},
      {12 * 3600, 0, 786521},
      {12 * 3600, 3, 786524},
      {86399, 15, kTicksPerDay - 1},  // 23:59:59 is tick 1573024
      {86399, 16, 0},
      {86399, 20, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.startSeconds << " + " << c.idles);
    FakeHost fake;
    LiveClock clock(fake, c.startSeconds, std::nullopt);
    clock.Start(kFrequency);
    for (int i = 0; i < c.idles; ++i) clock.Idle();
    EXPECT_EQ(clock.Ticks(), c.ticks);
    EXPECT_EQ(clock.Tick(), static_cast<std::uint64_t>(c.idles));
  }
}

// A played script run ahead: its ticks are taken without a sleep and
// nothing is shown, its keys entering at their ticks all the same; once
// the rush ends the screen shows at the next idle and the tick after it
// falls due one whole beat later.
TEST_F(LiveClockTest, ARushTakesTicksAtOnceUnseenThenPacesFromThere) {
  ReplayScript script = ParseReplayScript("3 key a\n");
  ASSERT_TRUE(script.ok());
  LiveClock clock(host, 12 * 3600, ScriptFeed(std::move(script), nullptr));
  clock.Start(kFrequency);
  clock.SetRushing(true);
  for (int i = 0; i < 5; ++i) {
    TheScreen().changed = true;
    clock.Idle();
  }
  EXPECT_EQ(host.sleeps, 0);
  EXPECT_EQ(host.now, 0u);
  EXPECT_EQ(clock.Tick(), 5u);
  EXPECT_EQ(std::count(host.log.begin(), host.log.end(), "present"), 0);
  EXPECT_EQ(host.entered, (std::vector<Entered>{{3, "a"}}));
  EXPECT_TRUE(clock.ScriptDone());

  host.now = 10 * kTick;  // the rush took real time
  clock.SetRushing(false);
  host.log.clear();
  clock.Idle();
  EXPECT_EQ(host.now, 11 * kTick) << "one beat after the rush ended";
  EXPECT_EQ(host.log, (std::vector<std::string>{"idling 6", "present", "gather", "tick 6"}));
  clock.Idle();
  EXPECT_EQ(host.now, 12 * kTick);
}

}  // namespace
}  // namespace beluna
