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
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/sound/speaker_player.hpp"
#include "platform/sound/speaker_voice.hpp"

namespace beluna {

class SpeakerStream {
 public:
  explicit SpeakerStream(SpeakerPlayer& player) : player_(player) {}
  // The next `count` samples, rendered in the game's thread.
  void Render(std::int16_t* out, std::size_t count);
  // True when the speaker is off and has faded out.
  bool Off() const { return voice_.Off(); }

 private:
  SpeakerPlayer& player_;
  SpeakerVoice voice_;
  std::uint32_t untilTick_ = 0;  // samples left before the next player tick
  std::uint32_t tickCarry_ = 0;  // the fraction of a sample, in 1/1193182
};

// Samples in the first n clock ticks: floor(n x 65536 x 48000 / 1193182).
std::uint64_t SamplesInClockTicks(std::uint64_t n);

}  // namespace beluna
