// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The byte ring of the note queue. Entries are stored as five bytes, the
// 16-bit fields low byte first, and may wrap around the end of the ring.
#include "platform/sound/note_queue.hpp"

namespace beluna {

void NoteQueue::PutByte(std::uint8_t value) {
  bytes_[(head_ + used_) % kBytes] = value;
  ++used_;
}

std::uint8_t NoteQueue::TakeByte() {
  const std::uint8_t value = bytes_[head_];
  head_ = (head_ + 1) % kBytes;
  --used_;
  return value;
}

bool NoteQueue::Push(const NoteEntry& entry) {
  if (Full()) return false;
  PutByte(entry.kind);
  PutByte(static_cast<std::uint8_t>(entry.duration & 0xFF));
  PutByte(static_cast<std::uint8_t>(entry.duration >> 8));
  PutByte(static_cast<std::uint8_t>(entry.divisor & 0xFF));
  PutByte(static_cast<std::uint8_t>(entry.divisor >> 8));
  if (entry.kind == kNoteKind) ++pendingNotes_;
  return true;
}

bool NoteQueue::Pop(NoteEntry& entry) {
  if (used_ < kEntryBytes) return false;
  entry.kind = TakeByte();
  entry.duration = TakeByte();
  entry.duration = static_cast<std::uint16_t>(entry.duration | TakeByte() << 8);
  entry.divisor = TakeByte();
  entry.divisor = static_cast<std::uint16_t>(entry.divisor | TakeByte() << 8);
  if (entry.kind == kNoteKind) --pendingNotes_;
  return true;
}

void NoteQueue::Clear() {
  head_ = 0;
  used_ = 0;
  pendingNotes_ = 0;
}

}  // namespace beluna
