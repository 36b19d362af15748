// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Music strings interpreted from the start state into a list of entries,
// without a player or a queue.
#pragma once

#include <string>
#include <vector>

#include "platform/sound/music_parser.hpp"

namespace beluna::testing {

// A sink that keeps every entry it is given.
struct Collect final : NoteSink {
  void Queue(const NoteEntry& entry) override { entries.push_back(entry); }
  std::vector<NoteEntry> entries;
};

inline std::vector<NoteEntry> Interpret(const std::string& text) {
  MusicState state;
  Collect sink;
  InterpretMusic(text, state, sink);
  return sink.entries;
}

}  // namespace beluna::testing
