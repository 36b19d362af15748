// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Bad input to the replay suite's programs: damaged copies of the data
// directory the start-up replays do not cover, and malformed scripts and
// options. Each run ends with its message and exit status, and the folder
// it runs in (program, data, and the files its script would write) is the
// same afterwards, file by file and size by size.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "support/menu_replay_support.hpp"
#include "support/pcx_files.hpp"
#include "support/toolkit_support.hpp"

namespace beluna::testing {
namespace {

namespace fs = std::filesystem;

class ReplaySuiteBadInput : public GameDataTest {};

// Leaves the intro, moves the cursor (which plays the menu cue) and would
// shoot the menu and record the sound in the working directory.
const char* const kMenuScript = "1 key space\n3 key down\n6 shot menu.png\n10 quit\n";
const std::vector<std::string> kAudio = {"--audio", "audio.wav"};

TEST_F(ReplaySuiteBadInput, AMalformedTuneEndsWithError5WhenItPlays) {
  GameFolder game;
  std::string sounds = ReadFile(game.Data("sounds"));
  const std::size_t menu = sounds.find("menu,");
  ASSERT_NE(menu, std::string::npos);
  sounds.replace(menu, sounds.find('\r', menu) - menu, "menu,T200 L32 Q4 A");
  game.Write("sounds", sounds);
  const std::set<std::string> before = game.Listing();
  // Without the sound recorded: a failing run still writes its WAV (see
  // docs/replays.md).
  const RunResult run = game.Run(kMenuScript);
  EXPECT_EQ(run.status, 1) << run.errors;
  EXPECT_EQ(run.output, "\nIllegal function call in module BELUNA   at address 0001:0360\n");
  EXPECT_EQ(game.Listing(), before);
}

// A font file that is empty, or missing (a binary open of a missing file
// reads as an empty one and creates nothing): every glyph blank, no error.
TEST_F(ReplaySuiteBadInput, AnEmptyOrMissingFontDrawsBlankText) {
  const struct {
    const char* name;
    void (*damage)(const GameFolder&);
  } cases[] = {
      {"empty font", [](const GameFolder& game) { game.Write("font.8x8", ""); }},
      {"missing font", [](const GameFolder& game) { fs::remove(game.Data("font.8x8")); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GameFolder game;
    c.damage(game);
    std::set<std::string> expected = game.Listing();
    const RunResult run = game.Run(kMenuScript, kAudio);
    ASSERT_EQ(run.status, 0) << run.output << run.errors;
    EXPECT_EQ(run.output, "");
    // The box and the cursor, moved to item 2, but no caption.
    const Shot menu = ReadShot(game.path() / "menu.png");
    EXPECT_EQ(CursorItem(menu), 2);
    EXPECT_EQ(CountOf(menu, 140, MenuRow(kMenuY[1] + 7), 259, MenuRow(kMenuY[4] + 14), 19), 0);
    expected.insert("menu.png " + std::to_string(fs::file_size(game.path() / "menu.png")));
    expected.insert("audio.wav " + std::to_string(fs::file_size(game.path() / "audio.wav")));
    EXPECT_EQ(game.Listing(), expected);
  }
}

// A malformed line anywhere stops the run before it starts, so that not
// even the shot of tick 0 is written.
TEST_F(ReplaySuiteBadInput, MalformedScriptsAndOptionsEndWithStatus2) {
  struct Case {
    const char* name;
    std::string script;
    std::vector<std::string> args;
    const char* message;  // on standard error
  };
  std::vector<Case> cases = {
      {"unknown command", "0 shot start.png\n5 key a\n7 jump\n", kAudio,
       "line 3: unknown command 'jump'"},
      {"bad key name", "0 shot start.png\n5 key f11\n", kAudio, "line 2: unknown key 'f11'"},
      {"negative tick", "0 shot start.png\n-5 key a\n", kAudio,
       "line 2: expected a tick number, found '-5'"},
      {"missing file name", "0 shot start.png\n# then\n9 shot\n", kAudio,
       "line 3: shot needs a file name"},
      {"bad start time",
       "0 shot start.png\n",
       {"--start", "24:00:00", "--audio", "audio.wav"},
       "--start wants a time of day HH:MM:SS"},
      {"audio in a missing folder",
       "0 shot start.png\n",
       {"--audio", "no/such/audio.wav"},
       "cannot write the audio file no/such/audio.wav"},
      // The last --script given is the one read.
      {"missing script",
       "",
       {"--audio", "audio.wav", "--script", "no-such-script.txt"},
       "cannot read the script no-such-script.txt: No such file or directory"},
      {"a directory as the script",
       "",
       {"--script", "data"},
       "cannot read the script data: it is a directory"},
      {"script without a file", "", {"--script"}, "--script needs a script file"},
      {"audio without a file", "", {"--audio"}, "--audio needs a file to write the sound to"},
      {"data without a directory", "", {"--data"}, "--data needs a data directory"},
      // The capture goes into a plain file only (a full disk is in
      // written_files_test.cpp).
      {"audio to a device",
       "",
       {"--audio", "/dev/full"},
       "cannot write the audio file /dev/full: it is not a plain file"},
  };
  // Windows keeps these names for devices in every folder: a script named
  // so is no file, as a pipe is none on Linux. A shot's name is split at
  // "\" too, and a colon in it names a drive or a stream.
  if (WindowsPrograms()) {
    for (const char* device : {"CON", "nul", "Com1.txt"}) {
      cases.push_back(
          {"a device as the script", "", {"--script", device}, "it is not a plain file"});
    }
    cases.push_back({"a shot climbing out by \\",
                     "0 shot start.png\n5 shot ..\\x.png\n",
                     {},
                     "line 2: the shot cannot be written: '..' climbs out of the folder"});
    cases.push_back({"a shot on a drive",
                     "0 shot start.png\n5 shot C:\\x.png\n",
                     {},
                     "line 2: the shot cannot be written: 'C:' is not a relative name"});
    cases.push_back({"a shot in a stream",
                     "0 shot start.png\n5 shot x:y.png\n",
                     {},
                     "line 2: the shot cannot be written: 'x:y.png' is not a relative name"});
  }
  GameFolder game;
  const std::set<std::string> before = game.Listing();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const RunResult run = game.Run(c.script, c.args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.output, "");
    EXPECT_NE(run.errors.find(c.message), std::string::npos) << run.errors;
    EXPECT_EQ(game.Listing(), before);
  }
}

// Every file the Windows programs write is refused under a name Windows
// keeps for a device, or one that names an alternate stream, before
// anything is opened: no port opened, nothing written into the console,
// no empty file left. (The rule itself, system/device_names, is tested on
// every system.)
TEST_F(ReplaySuiteBadInput, WindowsRefusesDevicesAndStreamsForEveryWrittenFile) {
  if (!WindowsPrograms()) GTEST_SKIP() << "for the Windows programs under Wine";
  // A window run that gets past its record finds no display here.
  std::vector<std::string> environment;
  for (char** variable = environ; *variable != nullptr; ++variable) {
    environment.emplace_back(*variable);
  }
  environment.emplace_back("SDL_VIDEODRIVER=dummy");
  GameFolder game;
  const std::set<std::string> before = game.Listing();
  for (const std::string stem : {"CON", "nul", "COM1", "Com9 ", "CONIN$", "conout$", "LPT\u00b9",
                                 "COM\u00b3", "aux:", "x.txt:stream"}) {
    const struct {
      const char* what;
      std::string script;
      std::vector<std::string> args;
    } writes[] = {
        {"the sound", "1 quit\n", {"--audio", stem + ".wav"}},
        {"a shot", "1 shot \"" + stem + ".png\"\n2 quit\n", {}},
        {"a shot in a folder", "1 shot \"" + stem + "\\x.png\"\n2 quit\n", {}},
        {"the shots' folder", "1 shot x.png\n2 quit\n", {"--shots", stem}},
    };
    for (const auto& write : writes) {
      SCOPED_TRACE(write.what + (" named " + stem));
      const RunResult run = game.Run(write.script, write.args);
      EXPECT_EQ(run.status, 2);
      EXPECT_NE(run.errors.find("not a valid file name on Windows"), std::string::npos)
          << run.errors;
      EXPECT_EQ(game.Listing(), before);
    }
    SCOPED_TRACE("the record named " + stem);
    const RunResult run = RunCommand({ProgramPath("beluna").string(), "--record", stem + ".rec"},
                                     environment, game.path());
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.errors, "beluna: cannot write the record " + stem +
                              ".rec: not a valid file name on Windows\n");
    EXPECT_EQ(game.Listing(), before);
  }
}

// A shot folder whose path is past the 260 characters of old Windows
// programs takes its shots (the programs are long-path aware); had a write
// failed, the run would have said so and ended with status 2.
TEST_F(ReplaySuiteBadInput, AShotFolderPastTheOldPathLimitTakesItsShots) {
  GameFolder game;
  fs::path folder = game.path();
  while (ProgramsName(folder).size() <= 300) folder /= "a folder of twenty-six";
  fs::create_directories(folder / "sub");
  const RunResult run = game.Run("1 shot title.png\n2 shot sub/title.png\n3 quit\n",
                                 {"--shots", ProgramsName(folder)});
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.errors, "");
  EXPECT_EQ(ReadFile(folder / "title.png"), ReadFile(folder / "sub/title.png"));
  EXPECT_GT(fs::file_size(folder / "title.png"), 100u);
}

// Files far larger than what the game reads of them: further lines after
// the texts, the cues and the options, bytes between a picture's pixel data
// and its palette. The game reads them as far as it reads and plays as it
// does with the plain data.
TEST_F(ReplaySuiteBadInput, PaddedDataPlaysAsThePlainData) {
  const auto lines = [](std::size_t bytes) {
    std::string text;
    while (text.size() < bytes) text += std::string(70, '-') + "\r\n";
    return text;
  };
  GameFolder plain;
  const RunResult expected = plain.Run(kMenuScript, kAudio);
  ASSERT_EQ(expected.status, 0) << expected.errors;
  GameFolder padded;
  for (const char* file : {"texts.dat", "sounds", "options"}) {
    padded.Write(file, ReadFile(padded.Data(file)) + lines(1100000));
  }
  for (const char* file : {"intro.pcx", "logo.pcx"}) {
    const std::string picture = ReadFile(padded.Data(file));
    const std::size_t palette = picture.size() - 768;
    padded.Write(
        file, picture.substr(0, palette) + std::string(300000, '\xC1') + picture.substr(palette));
  }
  const RunResult run = padded.Run(kMenuScript, kAudio);
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.output, expected.output);
  EXPECT_EQ(ReadFile(padded.path() / "menu.png"), ReadFile(plain.path() / "menu.png"));
  EXPECT_EQ(ReadFile(padded.path() / "audio.wav"), ReadFile(plain.path() / "audio.wav"));
}

// Data too large for the game: a line of texts.dat or a word of the options
// past the 1 MiB a line or field read whole is held to, and an intro picture
// larger than the screen it fills. Each ends with its report, naming the
// file.
TEST_F(ReplaySuiteBadInput, OversizedDataEndsWithItsReport) {
  PcxPicture wide;
  wide.width = 400;
  wide.height = 160;
  wide.pixels.assign(400 * 160, 1);
  const struct {
    const char* name;
    const char* file;
    std::string bytes;
    const char* report;
    const char* cause;
  } cases[] = {
      {"a line of 2 MiB", "texts.dat", std::string(2 << 20, 'x') + "\r\n",
       "\nPath/File access error in module BELUNA   at address 0001:0343\n",
       "beluna: DATA\\texts.dat: a line longer than 1 MiB\n"},
      {"a word of 200 MiB", "options", std::string(200 << 20, 'x'),
       "\nPath/File access error in module BELUNA   at address 0001:0343\n",
       "beluna: DATA\\options: a field longer than 1 MiB\n"},
      {"an intro wider than the screen", "intro.pcx", EncodePcx(wide),
       "\nIllegal function call in module BELUNA   at address 0001:0910\n",
       "beluna: data\\intro.pcx: 400 x 160 is larger than the 320 x 200 screen\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GameFolder game;
    game.Write(c.file, c.bytes);
    const RunResult run = game.Run("300 quit\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.output, c.report);
    EXPECT_EQ(run.errors, c.cause);
  }
}

}  // namespace
}  // namespace beluna::testing
