// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The headless replay: virtual clock, scripted keys, shots, quit, max ticks,
// script errors and the program's options.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hosts/common/replay/replay_script.hpp"
#include "hosts/headless/headless_machine.hpp"
#include "platform/services/errors.hpp"
#include "platform/services/run.hpp"
#include "platform/services/services.hpp"
#include "support/replay_support.hpp"

namespace beluna {
namespace {

using testing::ReadShot;
using testing::RunHeadless;
using testing::TempDir;

// Tests scripted replays at three levels: the parser alone, a HeadlessMachine run inside the test,
// and the whole program started through RunHeadless and judged by its exit status, error text and
// picture files. WithScript turns script text into options, which a test hands to a
// HeadlessMachine for RunProgram to drive. The program most of these runs use is
// RecordKeysForever, which never returns, so a quit command, a failing shot or the tick limit has
// to end the run. It takes no arguments and works through g_keys and g_machine, so a test sets
// g_machine before it calls RunProgram.
HeadlessOptions WithScript(const std::string& script) {
  HeadlessOptions options;
  options.script = ParseReplayScript(script);
  EXPECT_TRUE(options.script.ok()) << options.script.error;
  return options;
}

// Grows across runs in the same process, so a test that compares it clears it first.
std::string g_keys;
// Not owned: it points at a local of the current test, is good only while that machine lives, and
// has to be set again before each run of RecordKeysForever.
HeadlessMachine* g_machine = nullptr;

// Idles for ever, writing down every key it sees.
void RecordKeysForever() {
  for (;;) {
    // An empty string means that no key is waiting. Draining the queue before idling gives two
    // keys of one tick the same number, as in "3:b 3:c".
    for (std::string key = PollKey(); !key.empty(); key = PollKey()) {
      g_keys += std::to_string(g_machine->Tick()) + ":" + key + " ";
    }
    Idle();
  }
}

TEST(ReplayScript, ParsesCommandsInTickOrder) {
  // The ticks stand as 5, 2, 5, 7, 2 and come out as 2, 2, 5, 5, 7, with commands of one tick kept
  // in file order. The comment, the blank line, the blanks around quit and the CRLF end must leave
  // no trace.
  const ReplayScript script = ParseReplayScript(
      "# a comment\n\n5 key a\n2 shot \"out/a b.png\"\n5 key up\n  7   quit  \n2 key esc\r\n");
  ASSERT_TRUE(script.ok()) << script.error;
  // Asserted rather than expected, because the indexing below would run past the end of a shorter
  // list.
  ASSERT_EQ(script.commands.size(), 5u);
  EXPECT_EQ(script.commands[0].tick, 2u);
  EXPECT_EQ(script.commands[0].argument, "out/a b.png");
  EXPECT_EQ(script.commands[1].argument, "\x1b");  // same tick: file order
  EXPECT_EQ(script.commands[2].argument, "a");
  // The length is given because the key string for up begins with a zero byte, at which a plain
  // literal would end.
  EXPECT_EQ(script.commands[3].argument, std::string("\0H", 2));
  EXPECT_EQ(script.commands[4].kind, ReplayCommand::Kind::Quit);
}

// Trailing comments on every command, key names in any case (single
// characters as they stand), and '#' as a key.
TEST(ReplayScript, CommentsAfterCommandsAndKeyNamesInAnyCase) {
  const ReplayScript script = ParseReplayScript(
      "1 key SPACE   # leave the intro\n2 shot title.png # the menu\n3 key Esc\n"
      "4 key A\n5 key #  # the hash key\n6 key F10\n7 quit # done\n");
  ASSERT_TRUE(script.ok()) << script.error;
  std::vector<std::string> arguments;
  for (const auto& command : script.commands) arguments.push_back(command.argument);
  // The last, empty entry is quit's, which takes no argument.
  EXPECT_EQ(arguments, (std::vector<std::string>{" ", "title.png", "\x1b", "A", "#",
                                                 std::string("\0D", 2), ""}));
}

// A record's speed notes are comments of their own form; any other comment,
// a damaged note among them, is passed over.
TEST(ReplayScript, SpeedNotesAreReadInTickOrderAndOtherCommentsPassedOver) {
  const ReplayScript script = ParseReplayScript(
      "# speed 80% from tick 40\n  # speed 60% from tick 9\n# speed 150% from tick 50\n"
      "# speed 70 from tick 60\n# speed 70% from tick x\n# speed fast\n"
      "5 key a # speed 50% from tick 5\n");
  ASSERT_TRUE(script.ok()) << script.error;
  // {9, 60} was written second but sorts first. 150% is dropped although its form is right, 70
  // lacks the percent sign, "x" is no tick, and the note behind the key command does not stand on
  // a line of its own.
  EXPECT_EQ(script.speeds, (std::vector<SpeedNote>{{9, 60}, {40, 80}}));
  EXPECT_EQ(script.commands.size(), 1u);
}

TEST(ReplayScript, MalformedLinesNameTheirLine) {
  const struct {
    const char* text;
    const char* error;
  } cases[] = {
      {"1 key a\nx key a\n", "line 2: expected a tick number, found 'x'"},
      {"-1 quit\n", "line 1: expected a tick number"},
      {"3 key\n",
       "line 1: key needs a key name: esc, enter, space, up, down, left, right, f10, "
       "one printable character, char:N"},
      {"3 key f11\n", "line 1: unknown key 'f11': the keys are esc, enter"},
      {"\n\n4 shot\n", "line 3: shot needs a file name"},
      {"4 shot # no name\n", "line 1: shot needs a file name"},
      {"4 shot \"open.png\n", "line 1: the shot's file name has no closing quote"},
      {"4 quit now\n", "line 1: unexpected text after quit: 'now'"},
      {"4 jump\n", "line 1: unknown command 'jump'"},
      {"4\n", "line 1: expected a command after the tick"},
      {"4 # nothing\n", "line 1: expected a command after the tick"},
      {"1 key a b\n", "line 1: unexpected text after the key 'a': 'b'"},
      {"1 shot a.png b.png\n", "line 1: unexpected text after the file name 'a.png': 'b.png'"},
      {"99999999999999999999999 quit", "line 1: expected a tick number"},
  };
  for (const auto& c : cases) {
    const ReplayScript script = ParseReplayScript(c.text);
    EXPECT_FALSE(script.ok()) << c.text;
    // rfind with position 0 can match only at the start, which makes this a prefix test; the table
    // may therefore cut long messages short, as with the list of keys after 'f11'.
    EXPECT_EQ(script.error.rfind(c.error, 0), 0u) << script.error;
  }
}

TEST(HeadlessMachine, KeysArriveAtTheirTickAndQuitEndsTheRun) {
  HeadlessMachine machine(WithScript("0 key a\n3 key b\n3 key c\n10 quit\n"));
  g_machine = &machine;
  g_keys.clear();
  EXPECT_EQ(RunProgram(machine, &RecordKeysForever), 0);
  EXPECT_EQ(g_keys, "0:a 3:b 3:c ");
  // The clock stops at quit's own tick, although the program would have idled on.
  EXPECT_EQ(machine.Tick(), 10u);
}

TEST(HeadlessMachine, ShotsGoToTheSinkAtTheirTickAndAFailingSinkEndsTheRun) {
  HeadlessOptions options =
      WithScript("0 shot first.png\n2 key a\n4 shot \"the second.png\"\n6 quit\n");
  std::vector<std::string> shots;
  // Holds the list by reference, so the list is declared before the machine that takes over this
  // sink and outlives it. The size noted is 320 x 200 = 64000 pixels, a whole screen.
  options.shot = [&shots](const std::string& name, const Screen& screen, std::string&) {
    shots.push_back(name + "@" + std::to_string(screen.pixels.size()));
    return true;
  };
  HeadlessMachine machine(std::move(options));
  g_machine = &machine;
  EXPECT_EQ(RunProgram(machine, &RecordKeysForever), 0);
  EXPECT_EQ(shots, (std::vector<std::string>{"first.png@64000", "the second.png@64000"}));

  // A sink that reports failure and no sink at all must both end the run at the shot's tick 3,
  // well before the quit at 9, each with its own message on stderr.
  for (const bool withSink : {true, false}) {
    HeadlessOptions failing = WithScript("3 shot x.png\n9 quit\n");
    if (withSink) {
      failing.shot = [](const std::string&, const Screen&, std::string& error) {
        error = "no room";
        return false;
      };
    }
    HeadlessMachine stopped(std::move(failing));
    g_machine = &stopped;
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(RunProgram(stopped, &RecordKeysForever), kReplayErrorStatus);
    const std::string errors = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find(withSink ? "no room" : "keeps no shots"), std::string::npos) << errors;
    EXPECT_EQ(stopped.Tick(), 3u);
  }
}

TEST(HeadlessMachine, MaxTicksEndsWithStatus3) {
  HeadlessOptions options;
  // Without a script there is no quit, so this limit alone ends the loop, with a status that tells
  // it from a normal end.
  options.maxTicks = 25;
  HeadlessMachine machine(std::move(options));
  g_machine = &machine;
  EXPECT_EQ(RunProgram(machine, &RecordKeysForever), kMaxTicksStatus);
  EXPECT_EQ(machine.Tick(), 25u);
}

TEST(HeadlessMachine, StartTimeSetsTheClock) {
  HeadlessOptions options;
  // 23:59:59, or 86399 seconds after midnight.
  options.startSeconds = 23 * 3600 + 59 * 60 + 59;
  HeadlessMachine machine(std::move(options));
  // No RunProgram here: the test calls the services itself, so it installs the machine before it
  // resets them and reads the clock.
  InstallMachine(&machine);
  ResetServices();
  // 8639897 / 100 is 86398.97, a little short of the 86399 asked for.
  EXPECT_EQ(ReadClock(), Single::Quotient(8639897, 100));
  // Midnight comes within a second: the clock falls back to near 0.
  for (int i = 0; i < 30; ++i) Idle();
  EXPECT_LT(ReadClock(), Single::FromInt(2));
  // The machine is a local, so it is uninstalled before it goes out of scope.
  InstallMachine(nullptr);
}

TEST(HeadlessMachine, FatalErrorGivesReportAndStatus1) {
  HeadlessMachine machine(HeadlessOptions{});
  ::testing::internal::CaptureStdout();
  const int status = RunProgram(machine, [] { Fail(ErrorCode::FileNotFound, 0x42, "x"); });
  const std::string out = ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(status, 1);
  // The 0x42 is printed as four hex digits after "0001:", and the "x" passed to Fail does not
  // appear.
  EXPECT_EQ(out, "\nFile not found in module BELUNA   at address 0001:0042\n");
}

TEST(HeadlessProgram, ShotIsIndexedPngWithTheWholePalette) {
  TempDir dir;
  const auto shot = dir / "start.png";
  // The program now runs on into the intro; the run ends at tick 1.
  const auto result = RunHeadless("beluna", "0 shot start.png\n1 quit\n", {"--shots", dir.path()});
  EXPECT_EQ(result.status, 0) << result.errors;
  const testing::Shot png = ReadShot(shot);
  ASSERT_EQ(png.width, 320);
  ASSERT_EQ(png.height, 200);
  ASSERT_EQ(png.palette.size(), 256u);
  // The mode's default palette: register 1 is (0, 0, 42), 15 is white.
  EXPECT_EQ(png.palette[1], (std::array<std::uint8_t, 3>{0, 0, 170}));
  // Palette registers hold six-bit levels, stretched from 0-63 to 0-255: 42 * 255 / 63 = 170 for
  // the blue above, and 63 gives 255 here.
  EXPECT_EQ(png.palette[15], (std::array<std::uint8_t, 3>{255, 255, 255}));
  // ASSERT stops at the first wrong pixel instead of reporting up to 64000 of them.
  for (auto pixel : png.pixels) ASSERT_EQ(pixel, 0);
}

TEST(HeadlessProgram, BadInvocationsEndWithStatus2) {
  TempDir dir;
  // The quit at tick 0 would end a run with status 0, so status 2 shows that a bad later line is
  // found before anything runs.
  const auto bad = RunHeadless("beluna", "0 quit\n1 fly\n");
  EXPECT_EQ(bad.status, 2);
  EXPECT_NE(bad.errors.find("line 2"), std::string::npos) << bad.errors;
  // In turn: an unknown option, an hour past 23, fields without two digits, a limit of zero, and
  // text after a number. The first element spells out its type so that the list's type can be
  // deduced.
  for (const std::vector<std::string>& args : {std::vector<std::string>{"--frobnicate"},
                                               {"--start", "25:00:00"},
                                               {"--start", "1:2:3"},
                                               {"--max-ticks", "0"},
                                               {"--max-ticks", "12x"}}) {
    const auto result = RunHeadless("beluna", "0 quit\n", args);
    EXPECT_EQ(result.status, 2) << args[0];
    EXPECT_FALSE(result.errors.empty());
  }
  // The script has no quit, so the failed shot itself must end the program. The message names the
  // first folder missing from the path, which is not created.
  const auto shotInMissingDir =
      RunHeadless("beluna", "0 shot no/such/dir.png\n", {"--shots", dir.path()});
  EXPECT_EQ(shotInMissingDir.status, 2);
  EXPECT_NE(shotInMissingDir.errors.find("line 1: the shot cannot be written: 'no' is missing"),
            std::string::npos)
      << shotInMissingDir.errors;
}

}  // namespace
}  // namespace beluna
