// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The compiled sound cues played through the game's music interpreter: each
// one is valid, short, and sounds the same whatever cue came before it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/services/errors.hpp"
#include "platform/sound/music_parser.hpp"
#include "support/content_support.hpp"
#include "support/replay_support.hpp"

namespace beluna::testing {
namespace {

struct Collect final : NoteSink {
  void Queue(const NoteEntry& entry) override { entries.push_back(entry); }
  std::vector<NoteEntry> entries;
};

constexpr double kPlayerTick = 2048.0 / 1193182.0;  // seconds

TEST(ContentSounds, EveryCuePlaysBrieflyInTheBackgroundFromAnyMusicState) {
  std::string error;
  const auto lines = ReadCrLfLines(DataDir() / "sounds", error);
  ASSERT_EQ(error, "");
  ASSERT_GE(lines.size(), 5u);
  // The state at program start, and one an odd earlier cue might leave.
  const MusicState starts[] = {MusicState{},
                               MusicState{32, 1, 0, Articulation::Staccato, PlayMode::Foreground}};
  for (std::size_t i = 0; i < 5; ++i) {
    const std::string cue = "MB" + lines[i].substr(lines[i].find(',') + 1);
    SCOPED_TRACE(cue);
    std::vector<NoteEntry> first;
    for (const MusicState& start : starts) {
      MusicState state = start;
      Collect sink;
      ASSERT_NO_THROW(InterpretMusic(cue, state, sink));
      EXPECT_EQ(state.mode, PlayMode::Background) << "the game never waits for a cue";
      long ticks = 0;
      for (const NoteEntry& e : sink.entries) ticks += e.duration;
      EXPECT_GT(ticks * kPlayerTick, 0.05);
      EXPECT_LE(ticks * kPlayerTick, 0.6);
      if (first.empty()) first = sink.entries;
      EXPECT_EQ(sink.entries, first) << "the cue depends on the music state before it";
    }
  }
}

}  // namespace
}  // namespace beluna::testing
