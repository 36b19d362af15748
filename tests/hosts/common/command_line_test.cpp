// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The programs' options as a player meets them: bad ones end with status 2
// and say why, and only window runs read the settings file.
#include "hosts/common/command_line/command_line.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "hosts/common/command_line/option_values.hpp"
#include "support/replay_support.hpp"

namespace beluna::testing {
namespace {

namespace fs = std::filesystem;

// Runs the beluna program with chosen options and checks its exit status, output and error text,
// and also calls ParseCommandLine and ParseTimeOfDay directly to check the values they yield. Home
// lays out a scratch directory with a settings file and starts the program with an environment
// that points there, so the tests on this fixture do not touch the player's own settings. The
// ReadingOptions tests start no program: they parse in place, and Describe flattens the result
// into one line to compare.
class CommandLine : public ProgramTest {};

// A player's home with a settings file, and no display.
struct Home {
  TempDir dir;
  // Built from dir, so dir must stay declared above it: members are initialised in the order they
  // are declared. The path must also agree with XDG_CONFIG_HOME in Environment, under which the
  // program looks for beluna/settings.ini.
  fs::path settings = dir / "config/beluna/settings.ini";

  explicit Home(const std::string& text) {
    // An output stream creates no folders; without this the open would fail silently and the
    // program would find no settings file.
    fs::create_directories(settings.parent_path());
    // The stream is a temporary, so the text is flushed and the file closed before any Run can
    // read it.
    std::ofstream(settings, std::ios::binary) << text;
  }
  std::vector<std::string> Environment() const {
    // getenv gives null when PATH is unset, and a std::string must not be built from null, hence
    // the fallback below.
    const char* path = std::getenv("PATH");
    // No display variable is listed, which is what makes a window run stop at opening its window.
    return {"HOME=" + dir.path().string(), "XDG_CONFIG_HOME=" + (dir / "config").string(),
            std::string("PATH=") + (path ? path : "/usr/bin:/bin")};
  }
  RunResult Run(const std::vector<std::string>& options) const {
    std::vector<std::string> args = {ProgramPath("beluna").string()};
    args.insert(args.end(), options.begin(), options.end());
    return RunCommand(args, Environment());
  }
};

TEST_F(CommandLine, BadOptionsEndWithStatus2AndSayWhy) {
  const struct {
    // An empty value, as in --volume=, counts as missing, and so does a next argument that starts
    // with two dashes: --record --headless lacks its file. A single dash does not, so -1 is taken
    // as the volume and then refused.
    std::vector<std::string> args;
    // The start of the error text, not the whole, so a bare "beluna: " accepts any wording. In the
    // long case two dashes and 500 letters make 502 bytes; the dashes and 118 letters are shown,
    // 120 bytes, before the cut is marked.
    std::string message;
  } cases[] = {
      {{"--frobnicate"}, "beluna: unknown option '--frobnicate'\n"},
      {{"--headless", "-x"}, "beluna: unknown option '-x'\n"},
      {{"stray"}, "beluna: unexpected argument 'stray'\n"},
      {{"--volume", "50", "60"}, "beluna: unexpected argument '60'\n"},
      {{"--volume"}, "beluna: --volume needs a number from 0 to 100\n"},
      {{"--volume=101"}, "beluna: --volume wants a number from 0 to 100, not '101'\n"},
      {{"--volume", "-1"}, "beluna: --volume wants a number from 0 to 100, not '-1'\n"},
      {{"--volume", "half"}, "beluna: --volume wants a number from 0 to 100, not 'half'\n"},
      {{"--speed", "75"}, "beluna: --speed wants 100, 90, 80, 70, 60 or 50 (per cent), not '75'\n"},
      {{"--speed=40"}, "beluna: --speed wants 100, 90, 80, 70, 60 or 50 (per cent), not '40'\n"},
      {{"--headless", "--speed", "50"},
       "beluna: --speed belongs to window runs, not to --headless ones\n"},
      {{"--record"}, "beluna: --record needs a file to write the session to\n"},
      {{"--data", ""}, "beluna: --data needs a data directory\n"},
      {{"--headless", "--max-ticks", "x"}, "beluna: --max-ticks wants a count of ticks, not 'x'\n"},
      {{"--headless", "--start"}, "beluna: --start needs a time of day HH:MM:SS\n"},
      {{"--script", "s.txt"}, "beluna: --script belongs to --headless runs, not to window ones\n"},
      {{"--audio", "a.wav"}, "beluna: --audio belongs to --headless runs, not to window ones\n"},
      {{"--shots", "d"}, "beluna: --shots belongs to --headless runs, not to window ones\n"},
      {{"--headless", "--play", "r.txt"},
       "beluna: --play belongs to window runs, not to --headless ones\n"},
      {{"--play", "r.txt", "--max-ticks", "5"},
       "beluna: --max-ticks belongs to --headless runs, not to window ones\n"},
      {{"--play", "r.txt", "--record", "s.txt"},
       "beluna: --record belongs to the player's own sessions, not to --play ones\n"},
      {{"--headless", "--record", "r.txt"},
       "beluna: --record belongs to window runs, not to --headless ones\n"},
      {{"--fullscreen", "--headless"},
       "beluna: --fullscreen belongs to window runs, not to --headless ones\n"},
      {{"--headless", "--window"},
       "beluna: --window belongs to window runs, not to --headless ones\n"},
      {{"--headless", "--mute"}, "beluna: --mute belongs to window runs, not to --headless ones\n"},
      {{"--headless", "--volume", "5"},
       "beluna: --volume belongs to window runs, not to --headless ones\n"},
      {{"--mute=perhaps"}, "beluna: "},
      {{"--volume="}, "beluna: --volume needs a number from 0 to 100\n"},
      {{"--record", "--headless"}, "beluna: --record needs a file to write the session to\n"},
      {{"--start", "10:00:00"},
       "beluna: --start belongs to --headless and --play runs, not to the player's own sessions\n"},
      {{"--max-ticks=5"}, "beluna: --max-ticks belongs to --headless runs, not to window ones\n"},
      // Control characters are shown escaped, long values cut.
      {{"--volume", "9\x1b[2J\r"},
       "beluna: --volume wants a number from 0 to 100, not '9\\e[2J\\r'\n"},
      {{"--" + std::string(500, 'x')},
       "beluna: unknown option '--" + std::string(118, 'x') + "... (502 bytes)'\n"},
  };
  // The settings file is empty, so no line in it can add a complaint of its own ahead of the
  // expected message.
  const Home home("");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.front());
    const RunResult run = home.Run(c.args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.output, "");
    // rfind from position 0 can match only at the very start, so this is a starts-with test: 0 on
    // a match, npos otherwise. The hint about --help comes later in the same text.
    EXPECT_EQ(run.errors.rfind(c.message, 0), 0u) << run.errors;
    EXPECT_NE(run.errors.find("Try 'beluna --help' for the options.\n"), std::string::npos);
  }
}

// Every setting of a command line in one line of text.
std::string Describe(const beluna::CommandLine& c) {
  // An option not given prints as "-", which keeps it apart from one given as 0 or "no";
  // fullscreen therefore has three states, while mute is a plain flag. The order and spacing here
  // are what the expected strings below repeat, so change them together.
  return std::string(c.headless ? "headless" : "window") + " data=" + c.dataDirectory +
         " script=" + c.scriptPath + " audio=" + c.audioPath +
         " start=" + (c.startSeconds ? std::to_string(*c.startSeconds) : "-") +
         " max-ticks=" + (c.maxTicks ? std::to_string(*c.maxTicks) : "-") +
         " fullscreen=" + (c.fullscreen ? (*c.fullscreen ? "yes" : "no") : "-") +
         " mute=" + (c.mute ? "yes" : "no") +
         " volume=" + (c.volume ? std::to_string(*c.volume) : "-") +
         " speed=" + (c.speed ? std::to_string(*c.speed) : "-") + " record=" + c.recordPath +
         " play=" + c.playPath + " shots=" + c.shotsDirectory;
}

// Both forms of a value, and the last of a value, or of --fullscreen and
// --window, given twice.
TEST(ReadingOptions, TakesEachFormAndTheLastGiven) {
  const struct {
    std::vector<const char*> args;
    const char* expect;
  } cases[] = {
      {{},
       "window data= script= audio= start=- max-ticks=- fullscreen=- mute=no volume=- speed=- "
       "record= "
       "play= shots="},
      {{"--volume=40", "--window", "--fullscreen", "--mute", "--record", "-r.txt", "--data=d"},
       "window data=d script= audio= start=- max-ticks=- fullscreen=yes mute=yes volume=40 "
       "speed=- record=-r.txt play= shots="},
      {{"--fullscreen", "--window", "--volume", "10", "--volume", "20", "--speed", "60"},
       "window data= script= audio= start=- max-ticks=- fullscreen=no mute=no volume=20 "
       "speed=60 record= play= shots="},
      {{"--headless", "--script=a.txt", "--audio", "-", "--start", "01:02:03", "--max-ticks=5",
        "--script", "b.txt"},
       "headless data= script=b.txt audio=- start=3723 max-ticks=5 fullscreen=- mute=no volume=- "
       "speed=- record= play= shots="},
      {{"--headless", "--shots", "out"},
       "headless data= script= audio= start=- max-ticks=- fullscreen=- mute=no volume=- speed=- "
       "record= "
       "play= shots=out"},
      {{"--play", "bug.rec", "--start=01:02:03", "--mute"},
       "window data= script= audio= start=3723 max-ticks=- fullscreen=- mute=yes volume=- "
       "speed=- record= play=bug.rec shots="},
  };
  for (const auto& c : cases) {
    // The parser is handed a full argument list with the program's name first, as main would
    // receive it; the cases leave that name out.
    std::vector<const char*> argv = {"beluna"};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    // A fresh object for each case, so no value carries over from the one before. The name is
    // qualified because the fixture of the same name in this namespace would be found first.
    beluna::CommandLine read;
    EXPECT_EQ(ParseCommandLine(static_cast<int>(argv.size()), argv.data(), {}, read), std::nullopt);
    EXPECT_EQ(Describe(read), c.expect);
  }
}

// HH:MM:SS, two digits each, within a day; nothing else.
TEST(ReadingOptions, TimesOfDay) {
  // Several cases a line, as a table.
  // clang-format off
  const struct {
    const char* text;
    // No value marks a text that must be refused. 01:02:03 is 3600 + 120 + 3 = 3723, and 86399 is
    // the last second of a day.
    std::optional<std::uint32_t> seconds;
  } cases[] = {
      {"00:00:00", 0}, {"23:59:59", 86399}, {"01:02:03", 3723}, {"24:00:00", std::nullopt},
      {"12:60:00", std::nullopt}, {"12:00:60", std::nullopt}, {"1:00:00", std::nullopt},
      {" 1:00:00", std::nullopt}, {"+1:00:00", std::nullopt}, {"12-00-00", std::nullopt},
      {"12:00:000", std::nullopt}, {"", std::nullopt},
  };
  // clang-format on
  for (const auto& c : cases) {
    std::uint32_t seconds = 0;
    const bool read = ParseTimeOfDay(c.text, seconds);
    // The seconds are compared only when the text was accepted; what a refusal leaves in the
    // variable is not checked.
    EXPECT_EQ(read ? std::optional<std::uint32_t>(seconds) : std::nullopt, c.seconds) << c.text;
  }
}

// A window run reads the settings file as it starts (here it then finds no
// display); a headless run and --help never do.
TEST_F(CommandLine, OnlyWindowRunsReadTheSettingsFile) {
  const Home home("[window]\nwidth = 20\n");
  const std::string message = "beluna: " + home.settings.string() +
                              ":2: width wants a number of pixels from 320 to 16384, not '20'\n";
  const RunResult window = home.Run({"--fullscreen", "--volume", "40"});
  // The options are good, so this is not the status 2 of a bad command line: the run fails later,
  // for want of a display.
  EXPECT_EQ(window.status, 1);
  // The complaint comes first and the window's failure is still reported after it, so a bad
  // setting is told but does not end the run.
  EXPECT_EQ(window.errors.rfind(message, 0), 0u) << window.errors;
  EXPECT_NE(window.errors.find("cannot open the game window"), std::string::npos);

  TempDir scratch;
  // The script's quit line lets the headless run end by itself with status 0.
  std::ofstream(scratch / "script.txt") << "5 quit\n";
  // The first list spells out its type because the bare {"--help"} beside it gives the compiler
  // nothing to deduce one from.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--headless", "--script", (scratch / "script.txt").string()},
        {"--help"}}) {
    const RunResult run = home.Run(args);
    EXPECT_EQ(run.status, 0) << args.front();
    // Empty error text is the proof that the settings file was not read.
    EXPECT_EQ(run.errors, "");
  }
  // The bad width is still there and neither --fullscreen nor --volume was written into the file.
  EXPECT_EQ(ReadFile(home.settings), "[window]\nwidth = 20\n");
}

}  // namespace
}  // namespace beluna::testing
