// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Music strings to note-queue entries: the reading rules, every command, the
// pitch and duration arithmetic, and the texts that are error 5.
#include "platform/sound/music_parser.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/services/errors.hpp"
#include "support/music_support.hpp"

namespace beluna {
namespace {

using testing::Collect;
using testing::Interpret;

constexpr NoteEntry Tone(std::uint16_t duration, std::uint16_t divisor) {
  return {kNoteKind, duration, divisor};
}
constexpr NoteEntry Rest(std::uint16_t duration) { return {kNoteKind, duration, kSilentDivisor}; }
constexpr NoteEntry Tail(std::uint16_t duration) { return {kTailKind, duration, kSilentDivisor}; }

// Divisors of notes used below: 1193180 / frequency.
constexpr std::uint16_t kC4 = 1139;   // 1047 Hz
constexpr std::uint16_t kD4 = 1015;   // 1175 Hz
constexpr std::uint16_t kA4 = 677;    // 1760 Hz
constexpr std::uint16_t kA2 = 2711;   // 440 Hz
constexpr std::uint16_t kGs4 = 718;   // 1661 Hz, semitone 9 of octave 4
constexpr std::uint16_t kC6 = 285;    // 4186 Hz
constexpr std::uint16_t kC0 = 18356;  // 65 Hz
constexpr std::uint16_t kB6 = 150;    // 7902 Hz

struct EntriesCase {
  const char* text;
  std::vector<NoteEntry> entries;
};
// Cases named by their music string in the test list, not by their bytes.
void PrintTo(const EntriesCase& c, std::ostream* out) { *out << ::testing::PrintToString(c.text); }

class MusicEntries : public ::testing::TestWithParam<EntriesCase> {};

TEST_P(MusicEntries, QueueExactly) {
  EXPECT_EQ(Interpret(GetParam().text), GetParam().entries) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Table, MusicEntries,
    ::testing::Values(
        // Start values and articulation.
        EntriesCase{"MB T120 L4 C", {Tone(262, kC4), Tail(37)}},
        EntriesCase{"MB ML C", {Tone(300, kC4)}},
        EntriesCase{"MB MS C", {Tone(225, kC4), Tail(75)}},
        EntriesCase{"MB ML MN C", {Tone(262, kC4), Tail(37)}},
        // Dots: a half, then a further quarter, and so on while anything is left.
        EntriesCase{"MB C.", {Tone(393, kC4), Tail(55)}},
        EntriesCase{"MB C..", {Tone(459, kC4), Tail(64)}},
        EntriesCase{"ML C......................", {Tone(595, kC4)}},
        // Pauses ignore the articulation.
        EntriesCase{"MB P4", {Rest(300)}}, EntriesCase{"MS P4.", {Rest(450)}},
        EntriesCase{"P0 P0.", {}},
        // Octaves and the ends of < and >.
        EntriesCase{"MB O6 > C", {Tone(262, kC6), Tail(37)}},
        EntriesCase{"MB O0 < C", {Tone(262, kC0), Tail(37)}},
        EntriesCase{"ML O2 A", {Tone(300, kA2)}}, EntriesCase{"ML O3 > A", {Tone(300, kA4)}},
        // Sharps and flats; both spellings of semitone 9.
        EntriesCase{"ML A- G# G+", {Tone(300, kGs4), Tone(300, kGs4), Tone(300, kGs4)}},
        EntriesCase{"ML D- C#", {Tone(300, 1075), Tone(300, 1075)}},
        EntriesCase{"ML E- D#", {Tone(300, 958), Tone(300, 958)}},
        // Note numbers; N0 is a pause of the default length.
        EntriesCase{"ML N1", {Tone(300, kC0)}}, EntriesCase{"ML N84", {Tone(300, kB6)}},
        EntriesCase{"MB N0", {Rest(300)}}, EntriesCase{"ML N1.", {Tone(450, kC0)}},
        EntriesCase{"ML O2 N49 A", {Tone(300, kC4), Tone(300, kA2)}},
        // Lengths: the note's own, 0 for the default, L for the default.
        EntriesCase{"ML C8 C0 L2 C", {Tone(150, kC4), Tone(300, kC4), Tone(600, kC4)}},
        EntriesCase{"T255 L64 C", {Tone(6, kC4)}}, EntriesCase{"T32 ML L1 C", {Tone(4500, kC4)}},
        EntriesCase{"T32 L1 P1...", {Rest(8437)}},
        // Reading: blanks and tabs anywhere, either case, signs, semicolons.
        EntriesCase{"m l\tl 1 6 c", {Tone(75, kC4)}}, EntriesCase{"ML T 2 4 0 C", {Tone(150, kC4)}},
        EntriesCase{"ML L+8 C", {Tone(150, kC4)}}, EntriesCase{"ML O-0 O4 C", {Tone(300, kC4)}},
        EntriesCase{"ML L8;C;D4;C#;", {Tone(150, kC4), Tone(300, kD4), Tone(150, 1075)}},
        // Five digits only at the very end of the text.
        EntriesCase{"ML C00004", {Tone(300, kC4)}}, EntriesCase{"ML C0000 4 ", {Tone(300, kC4)}},
        EntriesCase{"MB MF MB", {}}, EntriesCase{"", {}}));

TEST(MusicState, CommandsSetTheStateThatLaterTextsInherit) {
  MusicState state;
  Collect sink;
  InterpretMusic("MB O2 L8 T200 MS", state, sink);
  EXPECT_EQ(state.octave, 2);
  EXPECT_EQ(state.length, 8);
  EXPECT_EQ(state.tempo, 200);
  EXPECT_EQ(state.articulation, Articulation::Staccato);
  EXPECT_EQ(state.mode, PlayMode::Background);
  InterpretMusic("A", state, sink);
  // 96000 \ (200 x 8) = 60; staccato sounds 45 and rests 15.
  EXPECT_EQ(sink.entries, (std::vector<NoteEntry>{Tone(67, kA2), Tail(22)}));
  InterpretMusic("MF", state, sink);
  EXPECT_EQ(state.mode, PlayMode::Foreground);
}

TEST(MusicPitch, TableDividedByPowersOfTwoWithHalvesUp) {
  EXPECT_EQ(NoteFrequency(6, 1), 4186);
  EXPECT_EQ(NoteFrequency(4, 1), 1047);  // 1046.5 rounds up
  EXPECT_EQ(NoteFrequency(4, 10), 1760);
  EXPECT_EQ(NoteFrequency(2, 10), 440);
  EXPECT_EQ(NoteFrequency(0, 1), 65);
  EXPECT_EQ(NoteFrequency(0, 12), 123);  // 123.47
  EXPECT_EQ(NoteFrequency(5, 2), 2218);  // 2217.5 rounds up
}

class MusicErrors : public ::testing::TestWithParam<std::string> {};

TEST_P(MusicErrors, AreIllegalFunctionCall) {
  MusicState state;
  Collect sink;
  try {
    InterpretMusic(GetParam(), state, sink);
    ADD_FAILURE() << "no error for \"" << GetParam() << "\"";
  } catch (const RuntimeError& error) {
    EXPECT_EQ(error.number, 5) << GetParam();
  }
}

INSTANTIATE_TEST_SUITE_P(Table, MusicErrors,
                         ::testing::Values(
                             // Sharps and flats that do not exist.
                             "C-", "E#", "B#", "F-", "B+", "E+",
                             // Arguments out of range, negative or too large.
                             "N85", "N-1", "L0", "L65", "O7", "O-1", "T31", "T300", "T256", "P65",
                             "P-1", "C65", "D#-4", "L99999",
                             // Required arguments missing.
                             "N", "L", "O", "T", "P", "L-", "T+", "L=4", "ML C L",
                             // Characters that are no command.
                             "C,D", ",", "1", ";", "MB;", "C;4", "C4;.", "H", "=", "#", ".", "C\r",
                             "C\n", std::string("C\0D", 3),
                             // M followed by anything but N, L, S, B or F, or nothing.
                             "M", "MX", "MB M", "M1",
                             // References to the program's variables.
                             "X", "XABC", "X\x01\x02\x03", "CX",
                             // More than four digits before the end of the text.
                             "L00004C", "L00004 C", "L00004;", "C000004", "L123456"));

TEST(MusicErrors, EntriesBeforeTheFaultAreQueued) {
  MusicState state;
  Collect sink;
  EXPECT_THROW(InterpretMusic("MB C , D", state, sink), RuntimeError);
  EXPECT_EQ(sink.entries, (std::vector<NoteEntry>{Tone(262, kC4), Tail(37)}));
}

TEST(MusicErrors, BelongToTheCallersModule) {
  MusicState state;
  Collect sink;
  const ModuleScope scope(Module::Gratools);
  try {
    InterpretMusic("O9", state, sink);
    ADD_FAILURE();
  } catch (const RuntimeError& error) {
    EXPECT_EQ(error.module, Module::Gratools);
  }
}

}  // namespace
}  // namespace beluna
