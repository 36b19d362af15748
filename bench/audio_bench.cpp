// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The audio callback's work for one 10 ms buffer (480 samples at 48000 Hz):
// the player's ticks and the voice, while a tune plays and while it rests.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>

#include "platform/sound/speaker_stream.hpp"

namespace {

using beluna::NoteEntry;

constexpr std::size_t kBufferSamples = 480;

void KeepPlaying(beluna::SpeakerPlayer& player) {
  static constexpr std::uint16_t kDivisors[] = {1139, 1015, 904, 853, 760, 677, 603, 570};
  static std::size_t next = 0;
  while (player.Queue().Push(NoteEntry{beluna::kNoteKind, 40, kDivisors[next % 8]})) ++next;
  player.Start();
}

void BM_AudioCallbackPlaying(benchmark::State& state) {
  beluna::SpeakerPlayer player;
  beluna::SpeakerStream stream(player);
  std::array<std::int16_t, kBufferSamples> buffer{};
  for (auto _ : state) {
    KeepPlaying(player);
    stream.Render(buffer.data(), buffer.size());
    benchmark::DoNotOptimize(buffer.data());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kBufferSamples));
}
BENCHMARK(BM_AudioCallbackPlaying);

void BM_AudioCallbackSilent(benchmark::State& state) {
  beluna::SpeakerPlayer player;
  beluna::SpeakerStream stream(player);
  std::array<std::int16_t, kBufferSamples> buffer{};
  for (auto _ : state) {
    stream.Render(buffer.data(), buffer.size());
    benchmark::DoNotOptimize(buffer.data());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kBufferSamples));
}
BENCHMARK(BM_AudioCallbackSilent);

}  // namespace
