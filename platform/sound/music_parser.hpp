// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The interpreter of music strings: reads a tune in the music macro language
// and hands its notes and pauses, as note-queue entries, to a sink.
#pragma once

#include <string_view>

#include "platform/sound/music_state.hpp"
#include "platform/sound/note_queue.hpp"

namespace beluna {

class NoteSink {
 public:
  virtual ~NoteSink() = default;
  // Takes one entry; it may wait until there is room for it.
  virtual void Queue(const NoteEntry& entry) = 0;
};

// Interprets `text` from left to right, updating `state` and queueing each
// entry as soon as its command is read. A malformed text raises error 5
// (Illegal function call) in the caller's module at the first fault; what was
// queued before it stays queued.
void InterpretMusic(std::string_view text, MusicState& state, NoteSink& sink);

// The frequency in hertz of semitone 1 (C) to 12 (B) of octave 0 to 6.
int NoteFrequency(int octave, int semitone);

}  // namespace beluna
