// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Rendering the stream: the player's ticks interleaved with the voice.
#include "platform/sound/speaker_stream.hpp"

#include <algorithm>

#include "platform/services/ticks.hpp"

namespace beluna {
namespace {

// One player tick lasts 2048 x 48000 / 1193182 samples: a whole part and a
// fraction carried in units of 1 / 1193182 sample.
constexpr std::uint64_t kTickSamplesScaled = kPlayerTickDivisor * kAudioSampleRate;
constexpr std::uint32_t kTickWhole = static_cast<std::uint32_t>(kTickSamplesScaled / kTimerHz);
constexpr std::uint32_t kTickFraction = static_cast<std::uint32_t>(kTickSamplesScaled % kTimerHz);

}  // namespace

void SpeakerStream::Render(std::int16_t* out, std::size_t count) {
  while (count > 0) {
    if (untilTick_ == 0) {
      player_.Tick();
      voice_.SetDivisor(player_.Divisor());
      tickCarry_ += kTickFraction;
      untilTick_ = kTickWhole;
      if (tickCarry_ >= kTimerHz) {
        tickCarry_ -= kTimerHz;
        ++untilTick_;
      }
    }
    const std::size_t run = std::min<std::size_t>(untilTick_, count);
    voice_.Render(out, run);
    out += run;
    count -= run;
    untilTick_ -= static_cast<std::uint32_t>(run);
  }
}

std::uint64_t SamplesInClockTicks(std::uint64_t n) {
  constexpr std::uint64_t kScaled = kTimerDivisor * kAudioSampleRate;
  return n / kTimerHz * kScaled + n % kTimerHz * kScaled / kTimerHz;
}

}  // namespace beluna
