// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// A ring of samples between one writer (the game's thread, at every clock
// tick) and one reader (an audio device's callback), without a lock: each
// side moves only its own index, published with release and read with
// acquire ordering.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>

namespace beluna {

class SampleRing {
 public:
  static constexpr std::size_t kCapacity = 1 << 14;  // about a third of a second at 48 kHz

  // Writer: appends what fits of `count` samples; returns how many did.
  std::size_t Write(const std::int16_t* samples, std::size_t count);
  // Reader: takes up to `count` samples; returns how many it took.
  std::size_t Read(std::int16_t* out, std::size_t count);
  // Samples waiting to be read (either side; a moment's view).
  std::size_t Waiting() const;

 private:
  std::array<std::int16_t, kCapacity> samples_{};
  std::atomic<std::size_t> written_{0};  // total samples written
  std::atomic<std::size_t> read_{0};     // total samples read
};

}  // namespace beluna
