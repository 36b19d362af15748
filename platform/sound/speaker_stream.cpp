// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Rendering the stream: the player's ticks interleaved with the voice.
#include "platform/sound/speaker_stream.hpp"

#include <algorithm>

#include "platform/services/ticks.hpp"

namespace beluna {
namespace {

// One player tick lasts 2048 x 48000 x 100 / (1193182 x pace) samples: a
// whole part and a fraction carried in units of 1 / (1193182 x pace) sample.
constexpr std::uint64_t kTickSamplesScaled = kPlayerTickDivisor * kAudioSampleRate * 100;

}  // namespace

SpeakerStream::SpeakerStream(SpeakerPlayer& player)
    : player_(player),
      tickWhole_(kTickSamplesScaled / (kTimerHz * pace_)),
      tickFraction_(kTickSamplesScaled % (kTimerHz * pace_)) {}

void SpeakerStream::SetPace(int percent) {
  const std::uint64_t pace = static_cast<std::uint64_t>(std::clamp(percent, 1, 1000));
  if (pace == pace_) return;
  // The fraction carried keeps its share of a sample.
  tickCarry_ = tickCarry_ * pace / pace_;
  pace_ = pace;
  tickWhole_ = kTickSamplesScaled / (kTimerHz * pace_);
  tickFraction_ = kTickSamplesScaled % (kTimerHz * pace_);
}

std::uint64_t SpeakerStream::SamplesToPlayerTick(std::uint64_t k) const {
  if (k <= begun_) return k == begun_ ? untilTick_ : 0;
  // Ticks begun_ to k - 1 to come, their fractions added to the carry.
  const unsigned __int128 scaled =
      static_cast<unsigned __int128>(k - begun_) * kTickSamplesScaled + tickCarry_;
  return untilTick_ + static_cast<std::uint64_t>(scaled / (kTimerHz * pace_));
}

void SpeakerStream::Render(std::int16_t* out, std::size_t count) {
  const std::uint64_t unit = kTimerHz * pace_;
  while (count > 0) {
    if (untilTick_ == 0) {
      player_.Tick();
      ++begun_;
      voice_.SetDivisor(player_.Divisor());
      tickCarry_ += tickFraction_;
      untilTick_ = static_cast<std::uint32_t>(tickWhole_);
      if (tickCarry_ >= unit) {
        tickCarry_ -= unit;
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
