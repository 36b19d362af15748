// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The note queue: a ring of 192 bytes holding 5-byte entries (kind, duration,
// divisor), written by PlayMusic and read by the speaker player.
#pragma once

#include <array>
#include <cstdint>

namespace beluna {

// One queued sound: a note or pause (kind 1) or the silent tail of a note
// (kind 0), lasting `duration` player ticks at the tone 1193180 / `divisor` Hz.
struct NoteEntry {
  std::uint8_t kind = 0;
  std::uint16_t duration = 0;
  std::uint16_t divisor = 0;
  friend bool operator==(const NoteEntry&, const NoteEntry&) = default;
};

inline constexpr std::uint8_t kNoteKind = 1;
inline constexpr std::uint8_t kTailKind = 0;
// The speaker's tone is this clock divided by the entry's divisor.
inline constexpr std::int64_t kSpeakerClockHz = 1193180;
// The divisor that makes the speaker's tone lie far above hearing: silence.
inline constexpr std::uint16_t kSilentDivisor = 18;

class NoteQueue {
 public:
  static constexpr int kBytes = 192;
  static constexpr int kEntryBytes = 5;
  // An entry is accepted only while the ring holds at most this many bytes.
  static constexpr int kMostBytesBeforePush = 187;
  static constexpr int kCapacity = kMostBytesBeforePush / kEntryBytes + 1;  // 38

  // False, and nothing changes, when the queue is full.
  bool Push(const NoteEntry& entry);
  // False when the queue is empty.
  bool Pop(NoteEntry& entry);
  void Clear();

  int Entries() const { return used_ / kEntryBytes; }
  bool Empty() const { return used_ == 0; }
  bool Full() const { return used_ > kMostBytesBeforePush; }
  // Entries of kind 1 waiting in the queue.
  int PendingNotes() const { return pendingNotes_; }

 private:
  void PutByte(std::uint8_t value);
  std::uint8_t TakeByte();

  std::array<std::uint8_t, kBytes> bytes_{};
  int head_ = 0;  // the oldest byte
  int used_ = 0;
  int pendingNotes_ = 0;
};

}  // namespace beluna
