// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The sample ring between the game's thread and the audio callback.
#include "hosts/sdl/audio/sample_ring.hpp"

#include <gtest/gtest.h>

#include <numeric>
#include <thread>
#include <vector>

namespace beluna {
namespace {

TEST(SampleRing, KeepsOrderAcrossItsEndAndRefusesWhatDoesNotFit) {
  SampleRing ring;
  std::vector<std::int16_t> in(SampleRing::kCapacity - 100);
  std::iota(in.begin(), in.end(), 0);
  EXPECT_EQ(ring.Write(in.data(), in.size()), in.size());
  std::vector<std::int16_t> out(in.size());
  EXPECT_EQ(ring.Read(out.data(), 200), 200u);
  // 300 samples reach past the ring's end and wrap to its start.
  EXPECT_EQ(ring.Write(in.data(), 300), 300u);
  EXPECT_EQ(ring.Waiting(), SampleRing::kCapacity);
  EXPECT_EQ(ring.Write(in.data(), 1), 0u);
  EXPECT_EQ(ring.Read(out.data(), out.size()), out.size());
  EXPECT_EQ(out[0], 200);
  EXPECT_EQ(out[SampleRing::kCapacity - 300], 0);  // the first of the wrapped 300
  std::vector<std::int16_t> wrapped(300);
  EXPECT_EQ(ring.Read(wrapped.data(), 1000), 100u);
  EXPECT_EQ(wrapped[0], 200);
  EXPECT_EQ(wrapped[99], 299);
  EXPECT_EQ(ring.Waiting(), 0u);
}

// One writer and one reader on their own threads see every sample once, in
// order (ThreadSanitizer checks the ordering in scripts/tsan.sh).
TEST(SampleRing, AWriterAndAReaderOnTwoThreads) {
  SampleRing ring;
  constexpr int kSamples = 200000;
  std::thread writer([&] {
    for (int next = 0; next < kSamples;) {
      const std::int16_t sample = static_cast<std::int16_t>(next);
      next += static_cast<int>(ring.Write(&sample, 1));
    }
  });
  int expected = 0;
  bool inOrder = true;
  while (expected < kSamples) {
    std::int16_t sample = 0;
    if (ring.Read(&sample, 1) == 1) inOrder = inOrder && sample == static_cast<std::int16_t>(expected++);
  }
  writer.join();
  EXPECT_TRUE(inOrder);
}

}  // namespace
}  // namespace beluna
