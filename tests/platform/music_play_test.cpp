// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// PlayMusic on the headless machine: background and foreground mode, the
// full queue, the music state across calls, errors, and the WAV capture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "hosts/headless/headless_machine.hpp"
#include "platform/services/clock.hpp"
#include "platform/services/errors.hpp"
#include "platform/services/run.hpp"
#include "platform/services/services.hpp"
#include "platform/sound/music.hpp"
#include "platform/sound/speaker_player.hpp"
#include "platform/sound/speaker_stream.hpp"
#include "support/game_state.hpp"
#include "support/replay_support.hpp"

namespace beluna {
namespace {

std::vector<NoteEntry> Drain(NoteQueue& queue) {
  std::vector<NoteEntry> entries;
  NoteEntry entry;
  while (queue.Pop(entry)) entries.push_back(entry);
  return entries;
}

std::string Repeat(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

class PlayMusicTest : public testing::GameStateTest {
 protected:
  SpeakerPlayer& player_ = ThePlayer();
};

TEST_F(PlayMusicTest, BackgroundQueuesAndReturnsAtOnce) {
  PlayMusic("MB T120 L4 C");
  EXPECT_EQ(machine_.Tick(), 0u);
  EXPECT_TRUE(player_.Running());
  EXPECT_EQ(player_.Queue().PendingNotes(), 1);
  EXPECT_EQ(Drain(player_.Queue()),
            (std::vector<NoteEntry>{{kNoteKind, 262, 1139}, {kTailKind, 37, kSilentDivisor}}));
}

TEST_F(PlayMusicTest, TheMusicStateCarriesOverToLaterCues) {
  PlayMusic("MB O2 ML");
  PlayMusic("MB A");
  EXPECT_EQ(Drain(player_.Queue()), (std::vector<NoteEntry>{{kNoteKind, 300, 2711}}));
}

TEST_F(PlayMusicTest, ForegroundIsTheStartModeAndTheNextCuesMbLeavesIt) {
  // One note waiting and nothing sounding is "nearly played out" already:
  // a tune of one note does not wait for it.
  PlayMusic("ML C");
  EXPECT_EQ(machine_.Tick(), 0u);
  EXPECT_EQ(player_.Queue().PendingNotes(), 1);
  PlayMusic("MB C");
  EXPECT_EQ(machine_.Tick(), 0u);
  EXPECT_EQ(player_.Queue().PendingNotes(), 2);
}

// The clock tick in which PlayMusic returns, for tunes played in tick 100:
// a foreground wait ends in the clock tick inside which, at one of its 32
// player ticks, at most one note waits and at most one tick is left of the
// entry sounding; a full queue lets the game go on in the clock tick in
// which the player takes the entry that makes room. The player takes a
// tune's first entry at the first player tick of tick 100.
TEST(PlayMusicWaits, EndInTheClockTickInWhichThePlayerGetsThere) {
  const struct {
    std::string tune;
    std::uint64_t tick;
    int pendingAfter;  // notes still waiting when it returns
  } cases[] = {
      // The first of two notes has 262 player ticks of tone; after its
      // 261st, one tick is left: player tick 260 from the start, in tick 108.
      {"MF T120 L4 O4 MN C D", 108, 1},
      // Legato notes of 258 and 256 ticks: the first's last but one tick is
      // player tick 256 (tick 108) or 254 (still tick 107).
      {"MF ML T186 L3 O4 C D", 108, 1},
      {"MF ML T187 L3 O4 C D", 107, 1},
      // Staccato: 225 ticks of tone, then the tail, then the second note.
      {"MF MS C C", 106, 1},
      // Three notes: the wait goes on until the second's last but one tick,
      // player tick 300 + 298.
      {"MF ML C C C", 118, 1},
      {"MF ML C", 100, 1},
      // Forty notes of 300 ticks, two past what the queue holds: the 39th
      // goes in as the player takes the first, the 40th as it takes the
      // second, at player tick 300.
      {"MB ML" + Repeat("C", 40), 109, 38},
      // Forty-eight notes of 7 ticks: the last goes in as the player takes
      // the tenth, at player tick 63.
      {"MB ML T255 L64" + Repeat("C", 48), 101, 38},
      // The same forty notes in the foreground: in go the last two, then
      // the wait until the 39th note's last but one tick, 38 x 300 + 298.
      {"MF ML" + Repeat("C", 40), 465, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tune);
    HeadlessMachine machine{HeadlessOptions{}};
    InstallMachine(&machine);
    StopMusic();
    for (int i = 0; i < 100; ++i) Idle();
    PlayMusic(c.tune);
    EXPECT_EQ(machine.Tick(), c.tick);
    EXPECT_EQ(ThePlayer().Queue().PendingNotes(), c.pendingAfter);
    StopMusic();
    InstallMachine(nullptr);
  }
}

TEST_F(PlayMusicTest, ANoteWhoseToneWasQueuedQueuesOnlyItsTailAfterTheWait) {
  PlayMusic("MB ML" + Repeat("C", NoteQueue::kCapacity - 1));
  PlayMusic("MB MN O2 A");  // the tone fits, the tail waits
  EXPECT_EQ(machine_.Tick(), 0u);
  EXPECT_EQ(player_.Remaining(), 299);  // the first C sounds
  const std::vector<NoteEntry> entries = Drain(player_.Queue());
  ASSERT_EQ(entries.size(), 38u);
  EXPECT_EQ(entries[35], (NoteEntry{kNoteKind, 300, 1139}));
  EXPECT_EQ(entries[36], (NoteEntry{kNoteKind, 262, 2711}));
  EXPECT_EQ(entries[37], (NoteEntry{kTailKind, 37, kSilentDivisor}));
}

TEST_F(PlayMusicTest, CuesPlayOneAfterTheOtherAndTheClockKeepsItsPace) {
  PlayMusic("MB ML C");
  PlayMusic("MB ML O2 A");
  std::vector<std::uint16_t> divisors;
  while (player_.Running()) {
    Idle();
    divisors.push_back(player_.Divisor());
  }
  // 600 player ticks, then one more tick finds the queue empty.
  ASSERT_EQ(divisors.size(), 19u);
  EXPECT_EQ(divisors[0], 1139);
  EXPECT_EQ(divisors[8], 1139);   // player tick 288
  EXPECT_EQ(divisors[9], 2711);   // player tick 320
  EXPECT_EQ(divisors[17], 2711);  // player tick 576
  EXPECT_EQ(divisors[18], 0);
  EXPECT_EQ(ReadClock(), ClockValueAt(TicksAtTime(12 * 3600 * 1000) + 19));
}

TEST_F(PlayMusicTest, AnErrorLeavesWhatWasQueuedUntilTheProgramEnds) {
  PlayMusic("MB O2");
  try {
    PlayMusic("MB C,D");
    ADD_FAILURE();
  } catch (const RuntimeError& error) {
    EXPECT_EQ(error.number, 5);
    EXPECT_EQ(error.module, Module::Beluna);
  }
  EXPECT_EQ(player_.Queue().Entries(), 2);
  StopMusic();
  EXPECT_TRUE(player_.Queue().Empty());
  EXPECT_FALSE(player_.Running());
  EXPECT_EQ(player_.Divisor(), 0);
  // The next run starts from the start values: octave 4, foreground.
  PlayMusic("MB ML A");
  EXPECT_EQ(Drain(player_.Queue()), (std::vector<NoteEntry>{{kNoteKind, 300, 677}}));
}

// A WAV file as 16-bit samples, after checking its header.
std::vector<std::int16_t> ReadWav(const std::filesystem::path& path) {
  const std::string bytes = testing::ReadFile(path);
  auto u16 = [&](std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[at]) |
                                      static_cast<std::uint8_t>(bytes[at + 1]) << 8);
  };
  auto u32 = [&](std::size_t at) { return u16(at) | u16(at + 2) << 16; };
  EXPECT_GE(bytes.size(), 44u);
  if (bytes.size() < 44) return {};
  EXPECT_EQ(bytes.substr(0, 4), "RIFF");
  EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
  EXPECT_EQ(u32(4), bytes.size() - 8);
  EXPECT_EQ(u16(20), 1u);      // PCM
  EXPECT_EQ(u16(22), 1u);      // mono
  EXPECT_EQ(u32(24), 48000u);  // samples a second
  EXPECT_EQ(u16(34), 16u);     // bits a sample
  EXPECT_EQ(bytes.substr(36, 4), "data");
  EXPECT_EQ(u32(40), bytes.size() - 44);
  std::vector<std::int16_t> samples((bytes.size() - 44) / 2);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    samples[i] = static_cast<std::int16_t>(u16(44 + 2 * i));
  }
  return samples;
}

int Peak(const std::vector<std::int16_t>& samples, std::size_t from, std::size_t to) {
  int peak = 0;
  for (std::size_t i = from; i < to && i < samples.size(); ++i)
    peak = std::max(peak, std::abs(samples[i]));
  return peak;
}

void CueThenTwentyTicks() {
  PlayMusic("MB T120 L4 C");
  for (int i = 0; i < 20; ++i) Idle();
  ExitProgram();
}

void CueThenFault() {
  PlayMusic("MB ML C");
  for (int i = 0; i < 3; ++i) Idle();
  PlayMusic("MB ,");
}

TEST(HeadlessAudio, CapturesEveryTickSampleExactly) {
  testing::TempDir dir;
  HeadlessOptions options;
  options.audioPath = (dir / "run.wav").string();
  {
    HeadlessMachine machine(options);
    EXPECT_EQ(RunProgram(machine, &CueThenTwentyTicks), 0);
  }
  const std::vector<std::int16_t> samples = ReadWav(dir / "run.wav");
  EXPECT_EQ(samples.size(), SamplesInClockTicks(20));
  EXPECT_EQ(samples.size(), 52728u);
  // 262 player ticks of tone from sample 0, ending at sample 21585.
  EXPECT_GT(Peak(samples, 0, 21500), 4000);
  EXPECT_LT(Peak(samples, 21700, samples.size()), 400);
}

TEST(HeadlessAudio, TheFileIsCompleteAfterAFatalError) {
  testing::TempDir dir;
  HeadlessOptions options;
  options.audioPath = (dir / "fault.wav").string();
  {
    HeadlessMachine machine(options);
    EXPECT_EQ(RunProgram(machine, &CueThenFault), 1);
  }
  EXPECT_EQ(ReadWav(dir / "fault.wav").size(), SamplesInClockTicks(3));
}

TEST(HeadlessAudio, AnAudioFileThatCannotBeWrittenStopsTheRunBeforeItStarts) {
  testing::TempDir dir;
  HeadlessOptions options;
  options.audioPath = (dir / "missing" / "run.wav").string();
  HeadlessMachine machine(options);
  EXPECT_EQ(RunProgram(machine, &CueThenTwentyTicks), kReplayErrorStatus);
  EXPECT_EQ(machine.Tick(), 0u);
}

TEST(HeadlessAudio, TheProgramWritesAValidWavUpToItsLastTick) {
  testing::TempDir dir;
  const auto wav = dir / "program.wav";
  const testing::RunResult run =
      testing::RunHeadless("beluna", "40 quit\n", {"--audio", wav.string()});
  ASSERT_GE(run.status, 0) << run.errors;
  const std::size_t samples = ReadWav(wav).size();
  bool aTickEnd = false;
  for (std::uint64_t n = 0; n <= 40; ++n) aTickEnd |= samples == SamplesInClockTicks(n);
  EXPECT_TRUE(aTickEnd) << samples << " samples";
}

}  // namespace
}  // namespace beluna
