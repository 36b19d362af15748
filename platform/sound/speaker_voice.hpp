// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The speaker's voice: a band-limited square wave (PolyBLEP) at
// 1193180 / divisor Hz, at a modest fixed volume, through a DC blocker.
//
// Integer arithmetic only, so that every build renders the same samples.
// The phase runs on across tone changes and the level ramps over a few
// samples when the speaker turns on or off, so note boundaries do not click.
// Tones above hearing (divisor 18, the game's silence, among them) are
// silence.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/sound/note_queue.hpp"

namespace beluna {

inline constexpr int kAudioSampleRate = 48000;
// The highest tone the voice plays; divisors of higher tones are silence.
inline constexpr std::int64_t kHighestToneHz = 20000;

class SpeakerVoice {
 public:
  // The tone to play from the next sample on; 0 switches the speaker off.
  void SetDivisor(std::uint16_t divisor);
  void Render(std::int16_t* out, std::size_t count);
  // True when the speaker is off and its level has ramped down to nothing.
  bool Off() const { return level_ == 0 && target_ == 0; }
  // True when the voice rests: off, and nothing left in its filter.
  bool Quiet() const { return Off() && lastIn_ == 0 && out_ == 0; }

 private:
  std::int32_t Sample();

  std::uint16_t divisor_ = 0;
  std::uint32_t phase_ = 0;  // a whole cycle is 2^32
  std::uint32_t step_ = 0;   // phase advance per sample
  std::int32_t level_ = 0;
  std::int32_t target_ = 0;
  // DC blocker: the last input and the output with 8 extra fraction bits.
  std::int32_t lastIn_ = 0;
  std::int64_t out_ = 0;
};

}  // namespace beluna
