// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The clock of a live machine (the window, the page): the headless clock,
// one tick at every idle, paced by real time. It owns what a live run
// counts and when keys enter: the start time, the pacer, the keys typed
// since the last tick, a played script's feed, the holds. The machine it
// runs in gives it time, sleep, events, presentation and sound through
// LiveHost.
//
// Keys enter the game only as a tick begins: the keys typed in the middle
// of a tick wait in the clock until the next one, and each is told to the
// host with the tick it entered at, the tick its record replays it at.
// While a script plays, its keys enter at their ticks and the player's are
// dropped. Time held does not count: the clock goes on from where it
// stood. A tick taken late (the process held up by the system) is still
// one tick, and the next waits for its own beat.
//
// The pace is the pacer's beat alone, one clock tick period of real time at
// the game speed of 100 per cent: a slower speed stretches that beat and
// changes nothing else, as the game counts the same ticks and a record is
// the same at any speed. A played record's own speed notes set the pace as
// their ticks come, unless the player has chosen a speed.
//
// The clock also watches for the game's own F10 pause (pause_watch.hpp),
// which the host shows over the picture.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "hosts/common/live/game_speed.hpp"
#include "hosts/common/live/pause_watch.hpp"
#include "hosts/common/pacing/tick_pacer.hpp"
#include "hosts/common/pacing/time_of_day.hpp"
#include "hosts/common/replay/script_feed.hpp"
#include "platform/services/keyboard.hpp"
#include "platform/services/machine.hpp"

namespace beluna {

// What a live clock asks of the machine it runs in.
class LiveHost {
 public:
  // The machine's monotonic counter, in the units a second given to
  // LiveClock::Start.
  virtual std::uint64_t Now() = 0;

  // The wait for the next tick goes in rounds. Each begins with Waiting,
  // then either SleepHeld while the clock is held, or, once the tick is not
  // yet due, Sleep with the counter units left until it is.
  virtual void Waiting() = 0;
  virtual void SleepHeld() = 0;
  virtual void Sleep(std::uint64_t units) = 0;
  // The clock stood still, or goes on again.
  virtual void HoldChanged(bool held) = 0;

  // The moments of an idle, in order. The game idles before tick `next`:
  // what it has made so far belongs to the start of that tick.
  virtual void Idling(std::uint64_t next) = 0;
  // Shows the screen; only when it changed since it was last shown.
  virtual void Present(const Screen& screen) = 0;
  // The tick has been taken: the machine moves the input it still holds
  // into the clock's typed keys (LiveClock::Typed). Also as the game drains
  // its keys (Machine::PumpInput).
  virtual void Gather() = 0;
  // `key` entered the game's key buffer at tick `tick`.
  virtual void KeyEntered(std::uint64_t tick, std::string_view key) = 0;
  // Tick `tick` has begun and its keys have entered: the sound up to it,
  // and the machine's own work of the tick.
  virtual void TickBegun(std::uint64_t tick) = 0;
  // The clock's pace changed to `percent` of the game's own: the sound
  // follows it.
  virtual void PaceChanged(int /*percent*/) {}
  // The game began or ended its own F10 pause.
  virtual void GamePauseChanged(bool /*paused*/) {}

 protected:
  ~LiveHost() = default;
};

// Why a live clock stands still; any one of them holds it.
enum class HoldReason : std::uint8_t {
  Away = 1,     // the window or the page is out of sight or lost the focus
  Watcher = 2,  // the watcher of a played script held it
  Menu = 4,     // the player's menu is open
};

class LiveClock {
 public:
  // A run whose tick 0 falls `startSeconds` past midnight; `feed` plays a
  // script in place of the player's keys.
  LiveClock(LiveHost& host, std::uint32_t startSeconds, std::optional<ScriptFeed> feed);

  std::uint32_t StartSeconds() const { return startSeconds_; }
  bool PlaysScript() const { return feed_.has_value(); }

  // Tick 0 begins now, on a counter of `frequency` units a second. Its keys
  // enter with EnterKeys.
  void Start(std::uint64_t frequency);
  // Clock ticks since midnight (Machine::Ticks): the game reads the clock,
  // which the pause watch sees.
  std::uint32_t Ticks() {
    pause_.ClockRead();
    return day_.TicksAt(pacer_.Ticks());
  }
  // Ticks since the run began.
  std::uint64_t Tick() const { return pacer_.Ticks(); }

  // Machine::Idle: tells the host the game idles, shows the screen if it
  // changed, waits for the next tick, takes it, gathers the host's input,
  // enters the tick's keys and tells the host the tick has begun.
  void Idle();
  // Machine::PumpInput: gathers the host's input and enters it at once.
  void PumpInput();
  // The keys typed since the last tick (or a played script's of this one)
  // enter the game, each told to the host.
  void EnterKeys();
  // Where the machine puts the keys typed between two ticks.
  KeyBuffer& Typed() { return typed_; }

  // Holds the clock for `reason`, or lets that hold go; the host is told
  // when the clock stops or goes on with it.
  void Hold(HoldReason reason, bool on);
  bool Held() const { return holds_ != 0; }
  bool HeldFor(HoldReason reason) const { return (holds_ & static_cast<unsigned>(reason)) != 0; }

  // The game speed the player chose (one of kGameSpeeds); from then on a
  // played record's speed notes are passed over.
  void SetSpeed(int percent);
  int Speed() const { return speed_; }
  // While on, a played script runs kFastWatchFactor times the game's pace.
  void SetFast(bool on);
  // While on, ticks are taken at once and nothing is presented: a played
  // script runs ahead to where the watching begins. Off, the pace goes on
  // from that moment and the screen is shown.
  void SetRushing(bool on);
  bool Rushing() const { return rushing_; }
  // True once a played script has given all its commands.
  bool ScriptDone() const { return feed_ && feed_->Done(); }
  // True while the game waits in its own F10 pause.
  bool GamePaused() const { return pause_.Paused(); }

 private:
  void WaitForTheNextTick();
  void UpdatePace();
  void Entered(std::uint64_t tick, const std::string& key);

  LiveHost& host_;
  std::uint32_t startSeconds_;
  DayClock day_;
  TickPacer pacer_{1, 0};
  std::optional<ScriptFeed> feed_;
  KeyBuffer typed_;
  unsigned holds_ = 0;  // the HoldReason bits that hold the clock
  PauseWatch pause_;
  int speed_ = 100;
  bool chosen_ = false;  // the player chose the speed
  bool fast_ = false;
  bool started_ = false;
  bool rushing_ = false;
};

}  // namespace beluna
