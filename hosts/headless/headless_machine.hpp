// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The scripted machine of a headless replay: a virtual clock that advances
// one tick at every idle, keys and shots taken from the replay script, and
// the speaker advanced in step with the clock (and captured to a WAV file
// with --audio). Where a shot goes is the run's choice: a PNG file for the
// programs, the page's memory in the browser.
#pragma once

#include <cstdint>
#include <string>

#include "hosts/common/pacing/time_of_day.hpp"
#include "hosts/common/replay/replay_script.hpp"
#include "hosts/common/replay/script_feed.hpp"
#include "hosts/headless/wav_writer.hpp"
#include "platform/services/machine.hpp"
#include "platform/sound/speaker_ticks.hpp"

namespace beluna {

struct HeadlessOptions {
  ReplayScript script;
  ShotSink shot;                           // none: a script's shot ends the run
  std::uint32_t startSeconds = 12 * 3600;  // time of day of tick 0
  std::uint64_t maxTicks = 200000;
  std::string audioPath;  // empty: no audio capture
  bool results = false;   // --results: each game's line on standard output
};

// Exit status of a run that reached --max-ticks.
inline constexpr int kMaxTicksStatus = 3;

class HeadlessMachine : public Machine {
 public:
  explicit HeadlessMachine(HeadlessOptions options);
  ~HeadlessMachine() override = default;
  std::uint32_t Ticks() override;
  void Idle() override;
  // Ticks since the run began.
  std::uint64_t Tick() const { return tick_; }
  // Opens the audio file and acts on the commands of tick 0.
  void Start() override;
  // Completes the audio file; false (with the reason on standard error) when
  // the capture failed, which fails the run like a shot that cannot be
  // written. A file not finished here is finished, silently, as the machine
  // goes.
  bool FinishAudio();
  // With --results, the line of each game as its end panel appears
  // (hosts/common/results/game_row.hpp).
  void GameBegun() override;
  void GameEnded(const GameEnd& end) override;

 private:
  // Reports the audio file's failure and ends the run.
  [[noreturn]] void AudioFailed();
  // Plays the speaker up to the end of the current tick.
  void AdvanceSpeaker();
  HeadlessOptions options_;
  DayClock day_;
  std::uint64_t tick_ = 0;
  ScriptFeed feed_;
  SpeakerTicks speaker_;
  WavWriter wav_;
  int games_ = 0;                // begun so far
  std::uint64_t gameBegun_ = 0;  // the tick of the last one's first frame
};

}  // namespace beluna
