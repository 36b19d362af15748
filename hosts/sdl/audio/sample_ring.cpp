// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The single-writer, single-reader sample ring.
#include "hosts/sdl/audio/sample_ring.hpp"

#include <algorithm>

namespace beluna {
namespace {

// Copies `count` samples between the ring at `position` and a flat buffer,
// in at most two pieces.
template <typename Copy>
void InPieces(std::size_t position, std::size_t count, Copy copy) {
  const std::size_t at = position % SampleRing::kCapacity;
  const std::size_t first = std::min(count, SampleRing::kCapacity - at);
  copy(at, 0, first);
  copy(0, first, count - first);
}

}  // namespace

std::size_t SampleRing::Write(const std::int16_t* samples, std::size_t count) {
  const std::size_t written = written_.load(std::memory_order_relaxed);
  const std::size_t free = kCapacity - (written - read_.load(std::memory_order_acquire));
  count = std::min(count, free);
  InPieces(written, count, [&](std::size_t ring, std::size_t flat, std::size_t n) {
    std::copy_n(samples + flat, n, samples_.begin() + static_cast<std::ptrdiff_t>(ring));
  });
  written_.store(written + count, std::memory_order_release);
  return count;
}

std::size_t SampleRing::Read(std::int16_t* out, std::size_t count) {
  const std::size_t read = read_.load(std::memory_order_relaxed);
  count = std::min(count, written_.load(std::memory_order_acquire) - read);
  InPieces(read, count, [&](std::size_t ring, std::size_t flat, std::size_t n) {
    std::copy_n(samples_.begin() + static_cast<std::ptrdiff_t>(ring), n, out + flat);
  });
  read_.store(read + count, std::memory_order_release);
  return count;
}

std::size_t SampleRing::Waiting() const {
  // The read index first: it never passes the written one read after it.
  const std::size_t read = read_.load(std::memory_order_acquire);
  return written_.load(std::memory_order_acquire) - read;
}

}  // namespace beluna
