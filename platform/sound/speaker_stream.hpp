// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The speaker's output as a stream of 48000 Hz samples: the player ticks at
// its own sample boundaries and the voice sounds the player's tone.
//
// Player tick k begins at sample floor(k x 2048 x 48000 / 1193182), counted
// with integers from the first sample rendered, so nothing drifts; clock
// tick n therefore ends exactly where player tick 32 n begins. The audio
// callback of the window and the WAV capture of a headless run both pull
// from this stream.
//
// A live machine may play the game slower (its game speed) or faster: at a
// pace of p per cent each player tick lasts 100 / p times as many samples,
// so the tunes follow the clock's ticks at the pitch they have at 100.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/sound/speaker_player.hpp"
#include "platform/sound/speaker_voice.hpp"

namespace beluna {

class SpeakerStream {
 public:
  explicit SpeakerStream(SpeakerPlayer& player);
  // The next `count` samples, rendered in the game's thread.
  void Render(std::int16_t* out, std::size_t count);
  // True when the speaker is off and has faded out.
  bool Off() const { return voice_.Off(); }
  // The player ticks from the next one on last 100 / `percent` times as
  // long (percent from 1 to 1000).
  void SetPace(int percent);
  // The samples from here to where player tick `k` (counted from 0) begins
  // at this pace; 0 when it has begun.
  std::uint64_t SamplesToPlayerTick(std::uint64_t k) const;

 private:
  SpeakerPlayer& player_;
  SpeakerVoice voice_;
  std::uint64_t pace_ = 100;     // per cent
  std::uint64_t begun_ = 0;      // player ticks begun
  std::uint32_t untilTick_ = 0;  // samples left before the next player tick
  std::uint64_t tickCarry_ = 0;  // the fraction of a sample, in 1 / (1193182 x pace)
  std::uint64_t tickWhole_;      // a player tick's whole samples at this pace
  std::uint64_t tickFraction_;   // and its fraction
};

// Samples in the first n clock ticks: floor(n x 65536 x 48000 / 1193182).
std::uint64_t SamplesInClockTicks(std::uint64_t n);

}  // namespace beluna
