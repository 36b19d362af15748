// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The speaker's samples clock tick by clock tick, exactly as a headless run
// writes them to its WAV file: the window plays the same samples, rendered
// in the game's thread at every tick.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "platform/sound/speaker_stream.hpp"

namespace beluna {

class SpeakerTicks {
 public:
  explicit SpeakerTicks(SpeakerPlayer& player) : stream_(player) {}

  // Renders the samples from where the last call stopped up to the end of
  // clock tick `tick` (ticks since the run began), handing them to
  // `sink(const std::int16_t* samples, std::size_t count)` in runs.
  template <typename Sink>
  void RenderUpTo(std::uint64_t tick, Sink&& sink) {
    std::uint64_t left = stream_.SamplesToPlayerTick(tick * kPlayerTicksPerClockTick);
    while (left > 0) {
      const std::size_t run =
          static_cast<std::size_t>(std::min<std::uint64_t>(left, block_.size()));
      stream_.Render(block_.data(), run);
      sink(block_.data(), run);
      left -= run;
    }
  }
  // The clock ticks from the next one on sound at `percent` of their own
  // pace (SpeakerStream::SetPace).
  void SetPace(int percent) { stream_.SetPace(percent); }
  // The next `count` samples past the clock's (the fade after the end).
  void RenderTail(std::int16_t* out, std::size_t count) { stream_.Render(out, count); }
  bool Off() const { return stream_.Off(); }

 private:
  SpeakerStream stream_;
  std::array<std::int16_t, 4096> block_{};
};

}  // namespace beluna
