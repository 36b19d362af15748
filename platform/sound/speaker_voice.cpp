// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Synthesis of the speaker's square wave in fixed point.
#include "platform/sound/speaker_voice.hpp"

#include <algorithm>

namespace beluna {
namespace {

constexpr std::int64_t kOne = 65536;       // 1.0 in the PolyBLEP residual
constexpr std::int32_t kHalfWave = 16384;  // the square's +-1 before the volume
constexpr std::int64_t kAmplitude = 5000;  // peak sample value at full level
constexpr std::int32_t kLevelFull = 1024;
constexpr std::int32_t kRampStep = 32;        // full level in 32 samples (0.7 ms)
constexpr std::int64_t kBlockerPole = 65472;  // 0.999 in 16 fraction bits: about 7.6 Hz
constexpr std::uint64_t kCycle = std::uint64_t{1} << 32;

// The PolyBLEP residual of a unit upward step at phase 0, spread over the
// sample before and the sample after it; 16 fraction bits.
std::int64_t Blep(std::uint32_t t, std::uint32_t dt) {
  if (t < dt) {
    const std::int64_t x = static_cast<std::int64_t>((std::uint64_t{t} << 16) / dt);
    return 2 * x - x * x / kOne - kOne;
  }
  const std::uint64_t before = kCycle - t;
  if (before < dt) {
    const std::int64_t x = -static_cast<std::int64_t>((before << 16) / dt);
    return x * x / kOne + 2 * x + kOne;
  }
  return 0;
}

}  // namespace

void SpeakerVoice::SetDivisor(std::uint16_t divisor) {
  if (divisor == divisor_) return;
  divisor_ = divisor;
  if (divisor == 0 || kSpeakerClockHz / divisor > kHighestToneHz) {
    target_ = 0;  // the old tone fades out on its own pitch
    return;
  }
  step_ = static_cast<std::uint32_t>((static_cast<std::uint64_t>(kSpeakerClockHz) << 32) /
                                     (static_cast<std::uint64_t>(divisor) * kAudioSampleRate));
  target_ = kLevelFull;
}

std::int32_t SpeakerVoice::Sample() {
  if (level_ < target_) level_ = std::min(level_ + kRampStep, target_);
  if (level_ > target_) level_ = std::max(level_ - kRampStep, target_);

  std::int32_t in = 0;
  if (level_ > 0) {
    const std::int64_t naive = phase_ < kCycle / 2 ? kHalfWave : -kHalfWave;
    const std::int64_t residual = Blep(phase_, step_) - Blep(phase_ + (1u << 31), step_);
    const std::int64_t wave = naive + residual * kHalfWave / kOne;
    in = static_cast<std::int32_t>(wave * kAmplitude * level_ / (kHalfWave * kLevelFull));
  }
  phase_ += step_;

  out_ = (static_cast<std::int64_t>(in - lastIn_) << 8) + out_ * kBlockerPole / kOne;
  lastIn_ = in;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(out_ / 256, -32768, 32767));
}

void SpeakerVoice::Render(std::int16_t* out, std::size_t count) {
  if (Quiet()) {
    std::fill(out, out + count, std::int16_t{0});
    phase_ += static_cast<std::uint32_t>(step_ * count);
    return;
  }
  for (std::size_t i = 0; i < count; ++i) out[i] = static_cast<std::int16_t>(Sample());
}

}  // namespace beluna
