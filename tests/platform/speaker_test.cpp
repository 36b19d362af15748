// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The note queue, the player's ticks and the rendered speaker, measured: the
// frequency of a tone by its zero crossings, durations and silences by the
// envelope, and the ramps that keep note boundaries free of clicks.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/sound/music_parser.hpp"
#include "platform/sound/note_queue.hpp"
#include "platform/sound/speaker_player.hpp"
#include "platform/sound/speaker_stream.hpp"
#include "platform/sound/speaker_ticks.hpp"
#include "support/music_support.hpp"

namespace beluna {
namespace {

TEST(NoteQueue, HoldsThirtyEightEntriesAndKeepsThemAcrossTheWrap) {
  NoteQueue queue;
  for (int round = 0; round < 3; ++round) {
    int pushed = 0;
    while (queue.Push({static_cast<std::uint8_t>(pushed % 2),
                       static_cast<std::uint16_t>(1000 + pushed),
                       static_cast<std::uint16_t>(40000 + pushed)})) {
      ++pushed;
    }
    EXPECT_EQ(pushed, 38);
    EXPECT_EQ(queue.PendingNotes(), 19);
    for (int i = 0; i < 38; ++i) {
      NoteEntry entry;
      ASSERT_TRUE(queue.Pop(entry));
      EXPECT_EQ(entry,
                (NoteEntry{static_cast<std::uint8_t>(i % 2), static_cast<std::uint16_t>(1000 + i),
                           static_cast<std::uint16_t>(40000 + i)}));
    }
    EXPECT_TRUE(queue.Empty());
    EXPECT_EQ(queue.PendingNotes(), 0);
    // Start the next round part way round the ring.
    queue.Push({1, 1, 1});
    NoteEntry entry;
    queue.Pop(entry);
  }
}

TEST(SpeakerPlayer, AnEntrySoundsForItsDurationThenTheNextTakesOver) {
  SpeakerPlayer player;
  player.Queue().Push({kNoteKind, 3, 100});
  player.Queue().Push({kTailKind, 2, kSilentDivisor});
  player.Tick();
  EXPECT_FALSE(player.Running());  // not started yet
  player.Start();
  const std::uint16_t expected[] = {100, 100, 100, 18, 18, 0};
  for (std::uint16_t divisor : expected) {
    player.Tick();
    EXPECT_EQ(player.Divisor(), divisor);
  }
  EXPECT_FALSE(player.Running());
}

// Ticks run ahead by the game thread sound as the stream would have run
// them itself, and no further ahead than the clock tick's 32.
TEST(SpeakerPlayer, TicksRunAheadSoundAsTheStreamWouldHaveRunThem) {
  const NoteEntry entries[] = {{kNoteKind, 5, 100},
                               {kTailKind, 3, kSilentDivisor},
                               {kNoteKind, 30, 200},
                               {kNoteKind, 4, 300}};
  for (int ahead : {0, 1, 7, 32}) {
    SCOPED_TRACE(ahead);
    SpeakerPlayer plain, early;
    for (const NoteEntry& entry : entries) {
      plain.Queue().Push(entry);
      early.Queue().Push(entry);
    }
    plain.Start();
    early.Start();
    for (int i = 0; i < ahead; ++i) EXPECT_TRUE(early.RunAhead());
    EXPECT_EQ(early.RunAhead(), ahead < 32);
    const int run = ahead < 32 ? ahead + 1 : ahead;
    // The player's state is that of the ticks run; the stream sounds them
    // and then runs on by itself.
    for (int i = 0; i < run; ++i) plain.Tick();
    EXPECT_EQ(early.Remaining(), plain.Remaining());
    EXPECT_EQ(early.Queue().Entries(), plain.Queue().Entries());
    SpeakerPlayer reference;
    for (const NoteEntry& entry : entries) reference.Queue().Push(entry);
    reference.Start();
    for (int i = 0; i < 64; ++i) {
      reference.Tick();
      early.Tick();
      ASSERT_EQ(early.Divisor(), reference.Divisor()) << "player tick " << i;
    }
    EXPECT_FALSE(early.Running());
  }
}

TEST(SpeakerStream, PlayerTicksAndClockTicksShareOneSampleGrid) {
  EXPECT_EQ(SamplesInClockTicks(1), 2636u);
  EXPECT_EQ(SamplesInClockTicks(18), 47455u);
  // A whole day of clock ticks, with no drift.
  EXPECT_EQ(SamplesInClockTicks(1573040), 4147192945u);
}

// The boundary of player tick k in samples.
std::size_t TickStart(std::uint64_t k) {
  return static_cast<std::size_t>(k * 2048 * 48000 / 1193182);
}

struct Rendered {
  std::vector<std::int16_t> samples;
  int Peak(std::size_t from, std::size_t to) const {
    int peak = 0;
    for (std::size_t i = from; i < to && i < samples.size(); ++i)
      peak = std::max(peak, std::abs(samples[i]));
    return peak;
  }
  // Frequency in millihertz from the rising zero crossings in [from, to),
  // located to 1/256 sample by linear interpolation.
  std::int64_t MilliHertz(std::size_t from, std::size_t to) const {
    std::int64_t first = -1, last = -1, count = 0;
    for (std::size_t i = from + 1; i < to; ++i) {
      const std::int64_t a = samples[i - 1], b = samples[i];
      if (a < 0 && b >= 0) {
        last = static_cast<std::int64_t>(i - 1) * 256 + (-a * 256) / (b - a);
        if (first < 0) first = last;
        ++count;
      }
    }
    if (count < 2) return 0;
    return (count - 1) * 48000 * 256 * 1000 / (last - first);
  }
};

// Renders what the player plays of the given entries, then `extra` samples.
Rendered Render(const std::vector<NoteEntry>& entries, std::size_t extra = 4800) {
  SpeakerPlayer player;
  std::uint64_t ticks = 0;
  for (const NoteEntry& entry : entries) {
    EXPECT_TRUE(player.Queue().Push(entry));
    ticks += entry.duration;
  }
  player.Start();
  SpeakerStream stream(player);
  Rendered out;
  out.samples.resize(TickStart(ticks) + extra);
  // Odd pieces, as an audio device may ask for them.
  for (std::size_t at = 0; at < out.samples.size();) {
    const std::size_t n = std::min<std::size_t>(333, out.samples.size() - at);
    stream.Render(out.samples.data() + at, n);
    at += n;
  }
  return out;
}

using testing::Interpret;

// The speaker plays 1193180 / divisor Hz, the divisor rounded down from the
// note's frequency: 440.125 Hz for A of octave 2, 7954.5 Hz for B of octave 6.
struct FrequencyCase {
  const char* text;
  std::int64_t milliHertz;
};
// Cases named by their music string in the test list, not by their bytes.
void PrintTo(const FrequencyCase& c, std::ostream* out) {
  *out << ::testing::PrintToString(c.text);
}

class RenderedFrequency : public ::testing::TestWithParam<FrequencyCase> {};

TEST_P(RenderedFrequency, IsTheSpeakerToneWithinOneHertz) {
  const Rendered out = Render(Interpret(GetParam().text));
  const std::int64_t measured = out.MilliHertz(4800, out.samples.size() - 9600);
  EXPECT_NEAR(measured, GetParam().milliHertz, 1000) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Notes, RenderedFrequency,
                         ::testing::Values(FrequencyCase{"ML L1 O2 A", 440125},
                                           FrequencyCase{"ML L1 O4 C", 1047568},
                                           FrequencyCase{"ML L1 O0 C", 65002},
                                           FrequencyCase{"ML L1 O6 B", 7954533}));

TEST(RenderedSpeaker, TwoCuesPlayInOrderForTheirDurationsWithSilenceBetween) {
  std::vector<NoteEntry> entries = Interpret("MB ML C P8");
  const std::vector<NoteEntry> second = Interpret("MB ML O2 A");
  entries.insert(entries.end(), second.begin(), second.end());
  const Rendered out = Render(entries);
  // C for 300 ticks, 150 ticks of pause, A for 300 ticks, then the speaker off.
  const std::size_t cEnd = TickStart(300), aStart = TickStart(450), aEnd = TickStart(750);
  const std::size_t tick = TickStart(1);
  EXPECT_NEAR(out.MilliHertz(tick, cEnd - tick), 1047570, 1000);
  EXPECT_NEAR(out.MilliHertz(aStart + tick, aEnd - tick), 440125, 1000);
  // Loud within a tick of each boundary, quiet beyond it.
  EXPECT_GT(out.Peak(0, tick), 4000);
  EXPECT_GT(out.Peak(cEnd - tick, cEnd), 4000);
  EXPECT_LT(out.Peak(cEnd + tick, aStart), 400);
  EXPECT_GT(out.Peak(aStart, aStart + tick), 4000);
  EXPECT_GT(out.Peak(aEnd - tick, aEnd), 4000);
  EXPECT_LT(out.Peak(aEnd + tick, out.samples.size()), 400);
}

TEST(RenderedSpeaker, TonesAboveHearingAreSilence) {
  for (std::uint16_t divisor :
       {std::uint16_t{0}, std::uint16_t{1}, kSilentDivisor, std::uint16_t{59}}) {
    EXPECT_EQ(Render({{kNoteKind, 100, divisor}}).Peak(0, TickStart(100) + 4800), 0) << divisor;
  }
  EXPECT_GT(Render({{kNoteKind, 100, 60}}).Peak(0, TickStart(100)), 2000);  // 19886 Hz
}

TEST(RenderedSpeaker, TheLevelRampsAtEveryStartAndStop) {
  const Rendered out =
      Render({{kNoteKind, 20, kSilentDivisor}, {kNoteKind, 40, 1139}, {kTailKind, 20, 18}});
  const std::size_t on = TickStart(20), off = TickStart(60);
  EXPECT_EQ(out.Peak(0, on), 0);
  // No jump to full level: a few samples of ramp after the tone begins.
  EXPECT_LT(out.Peak(on, on + 4), 1000);
  EXPECT_GT(out.Peak(on + 40, on + 120), 4500);
  // No cut either: the tone fades over the samples after it ends.
  EXPECT_GT(out.Peak(off, off + 8), 2500);
  EXPECT_LT(out.Peak(off + 40, off + 400), 400);
}

// A live machine's slower or faster pace: each clock tick's sound lasts as
// long as the tick does, every player tick of it sounds (the tune takes as
// many clock ticks as at the game's own pace) and the pitch stays.
TEST(RenderedSpeaker, APaceLengthensEachTicksSoundAtTheSamePitch) {
  const struct {
    int first, second;  // the pace of clock ticks 1 to 10, then 11 to 20
    std::uint64_t samples;
  } cases[] = {
      {100, 100, SamplesInClockTicks(20)},
      {50, 50, 2 * SamplesInClockTicks(20)},
      {100, 50, SamplesInClockTicks(10) + 2 * (SamplesInClockTicks(20) - SamplesInClockTicks(10))},
      {100, 800, SamplesInClockTicks(10) + (SamplesInClockTicks(20) - SamplesInClockTicks(10)) / 8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.first << " then " << c.second);
    SpeakerPlayer player;
    for (const NoteEntry& entry : Interpret("ML L1 O2 A")) ASSERT_TRUE(player.Queue().Push(entry));
    player.Start();
    SpeakerTicks ticks(player);
    Rendered out;
    const auto sink = [&](const std::int16_t* samples, std::size_t count) {
      out.samples.insert(out.samples.end(), samples, samples + count);
    };
    ticks.SetPace(c.first);
    ticks.RenderUpTo(10, sink);
    const std::size_t half = out.samples.size();
    ticks.SetPace(c.second);
    ticks.RenderUpTo(20, sink);
    EXPECT_NEAR(static_cast<double>(out.samples.size()), static_cast<double>(c.samples), 1.0);
    // 640 player ticks have run of the note, whatever the pace.
    EXPECT_EQ(player.Remaining(), Interpret("ML L1 O2 A")[0].duration - 640);
    EXPECT_NEAR(out.MilliHertz(half / 4, half), 440125, 1000);
    EXPECT_NEAR(out.MilliHertz(half, out.samples.size()), 440125, 1000);
  }
}

TEST(RenderedSpeaker, APhraseRendersToTheSameSamplesInEveryBuild) {
  const Rendered out =
      Render(Interpret("MB T180 L16 O3 C E G > C < B G E C MS O5 C#8 D-8 P16 N30 N1"));
  std::uint64_t hash = 14695981039346656037ull;  // FNV-1a over the sample bytes
  for (std::int16_t s : out.samples) {
    for (int shift : {0, 8}) {
      hash = (hash ^ ((static_cast<std::uint16_t>(s) >> shift) & 0xFF)) * 1099511628211ull;
    }
  }
  EXPECT_EQ(hash, 5680729968931962643u) << out.samples.size();
}

}  // namespace
}  // namespace beluna
