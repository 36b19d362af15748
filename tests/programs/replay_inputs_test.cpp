// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// A headless run's inputs as a stranger may craft them, since records and
// scripts are shared with bug reports: script files of every kind (a
// device, a pipe, a huge file, a read error, a byte order mark) and shot
// names that reach out of the run's folder or through a symbolic link.
// Each bad one ends with status 2 and its line before the run starts,
// writing nothing; the folder around the run stays as it was.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "support/replay_support.hpp"

namespace beluna::testing {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// Binary mode keeps the CRLF, escape and zero bytes of the scripts exactly as given. The stream is
// a temporary, so it is flushed and closed by the end of the statement, before a program started
// next reads the file.
void Put(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

class ReplayInputs : public GameDataTest {};

// Runs the program of `game` with `args` from its folder.
RunResult RunIn(const GameFolder& game, const std::vector<std::string>& args) {
  // The program is named by its full path but runs with the game's folder as its working
  // directory. That is why the cases can give bare script and shot names, and why the expected
  // messages repeat them without a folder.
  std::vector<std::string> command = {(game.path() / "beluna").string(), "--headless"};
  command.insert(command.end(), args.begin(), args.end());
  return RunCommand(command, {}, game.path());
}

// All the script files are laid out first in one game folder, then the program is run once per
// case on that same folder. A case must therefore leave nothing behind that could satisfy or upset
// a later one.
TEST_F(ReplayInputs, ScriptFilesAreBoundedPlainFilesReadLineByLine) {
  GameFolder game;
  const fs::path dir = game.path();
  // Nobody ever opens the writing end, so a program that simply opened this pipe for reading would
  // block and the test would hang instead of failing.
  ASSERT_EQ(::mkfifo((dir / "pipe.txt").c_str(), 0600), 0);
  fs::create_directories(dir / "folder.txt");
  Put(dir / "huge.txt", "1 quit\n");
  // Growing the file fills it with zero bytes up to 8388609, one more than 8 MiB. Its first line
  // is a good command, so a reader that looked only at the start would accept it.
  fs::resize_file(dir / "huge.txt", (8u << 20) + 1);
  // The second line has 6 + 5000 = 5006 bytes. The good line before it makes the message prove
  // that lines are counted from 1.
  Put(dir / "long.txt", "1 key space\n2 key " + std::string(5000, 'a') + "\n");
  // The literal is split after the mark because a hex escape takes every hex digit that follows:
  // written in one piece, \xBF would swallow the 1 of the tick number.
  Put(dir / "bom.txt",
      "\xEF\xBB\xBF"
      "1 key space\r\n30 shot title.png\r\n31 quit\r\n");
  Put(dir / "late-bom.txt",
      "1 key space\n\xEF\xBB\xBF"
      "2 quit\n");
  // Lines of exactly 4096 bytes, their last word at their end, ended by
  // CRLF, the first one after a byte order mark.
  const std::string longest = "0" + std::string(4096 - 10, ' ') + "key space";
  // The long line has 1 + 4086 + 9 = 4096 bytes. Had its end been cut off, "key space" would be
  // damaged and the script refused, so a good run shows that the whole line was read.
  Put(dir / "crlf.txt", "1 key space\r\n" + longest + "\r\n30 shot title.png\r\n31 quit\r\n");
  Put(dir / "bom-crlf.txt", "\xEF\xBB\xBF" + longest + "\r\n30 shot title.png\r\n31 quit\r\n");
  // The one blank put in front makes 4097 bytes, the smallest length that is refused.
  Put(dir / "crlf-long.txt", "1 key space\r\n " + longest + "\r\n31 quit\r\n");
  Put(dir / "control.txt", "1 key \x1b[31mred\x07\n");
  // At 3006 bytes this line passes the length limit, so the word gets as far as the key lookup and
  // its message.
  Put(dir / "huge-word.txt", "1 key " + std::string(3000, 'k') + "\n");
  // Relative names are files made above. /proc/self/mem passes for a plain file on Linux, but
  // reading it from offset 0 fails because nothing is mapped there, which gives a read error
  // without special hardware.
  const struct {
    const char* name;
    std::string script;
    int status;
    std::string message;  // the whole of standard error
  } cases[] = {
      {"a device that never ends", "/dev/zero", 2,
       "beluna: cannot read the script /dev/zero: it is not a plain file\n"},
      {"a pipe, refused without waiting for a writer", "pipe.txt", 2,
       "beluna: cannot read the script pipe.txt: it is not a plain file\n"},
      {"a directory", "folder.txt", 2,
       "beluna: cannot read the script folder.txt: it is a directory\n"},
      {"a file over 8 MiB", "huge.txt", 2,
       "beluna: cannot read the script huge.txt: it is larger than 8 MiB, the most a script may "
       "be\n"},
      {"a read error is no end of the script", "/proc/self/mem", 2,
       "beluna: cannot read the script /proc/self/mem: Input/output error\n"},
      {"a line over 4096 bytes", "long.txt", 2,
       "beluna: long.txt: line 2: the line is longer than 4096 bytes\n"},
      {"a byte order mark before the first line is skipped", "bom.txt", 0, ""},
      {"a line of 4096 bytes is counted without its CRLF", "crlf.txt", 0, ""},
      {"so is the first one, after a byte order mark", "bom-crlf.txt", 0, ""},
      {"one of 4097 bytes and a CRLF is too long", "crlf-long.txt", 2,
       "beluna: crlf-long.txt: line 2: the line is longer than 4096 bytes\n"},
      {"one further on is no blank", "late-bom.txt", 2,
       "beluna: late-bom.txt: line 2: expected a tick number, found '\xEF\xBB\xBF"
       "2'\n"},
      {"control characters are shown escaped", "control.txt", 2,
       "beluna: control.txt: line 1: unknown key '\\e[31mred\\x07': the keys are "},
      {"a long word is cut", "huge-word.txt", 2,
       "beluna: huge-word.txt: line 1: unknown key '" + std::string(120, 'k') +
           "... (3000 bytes)': the keys are "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Good scripts all write title.png, so the one from an earlier case must go, or its presence
    // would prove nothing about this run. Removing a file that is not there is no error. The
    // listing is taken only afterwards, so that this removal does not count as a change.
    fs::remove(dir / "title.png");
    const std::set<std::string> before = game.Listing();
    const RunResult run = RunIn(game, {"--script", c.script});
    EXPECT_EQ(run.status, c.status);
    // Only the beginning is compared, since the messages about unknown keys go on with the list of
    // keys, which the table leaves out.
    EXPECT_EQ(run.errors.substr(0, c.message.size()), c.message);
    if (c.status == 0) {
      EXPECT_TRUE(fs::exists(dir / "title.png"));
    } else {
      EXPECT_EQ(game.Listing(), before);
    }
  }
}

// Two things are watched in every case: the game's own folder, by its listing, and a second folder
// outside it, which the links and the absolute name point to.
TEST_F(ReplayInputs, ShotsAreWrittenOnlyInsideTheirFolderAndNeverThroughALink) {
  GameFolder game;
  TempDir outside;  // the home a hostile record aims at
  // The known text makes an overwrite through link.png visible, while a file written by way of
  // "away" would show up as a second entry in the folder.
  std::ofstream(outside / "bashrc") << "mine\n";
  const fs::path dir = game.path();
  fs::create_directories(dir / "shots");
  fs::create_symlink(outside / "bashrc", dir / "link.png");
  fs::create_symlink(outside.path(), dir / "away");
  // Opening a pipe for writing waits for a reader, and there is none here, so this name too has to
  // be refused without such an open.
  ASSERT_EQ(::mkfifo((dir / "pipe.png").c_str(), 0600), 0);
  fs::create_directories(dir / "folder.png");
  const struct {
    const char* name;
    std::string line;  // the shot line at tick 5, after a shot at tick 0
    std::vector<std::string> args;
    std::string message;  // "" when the run goes well
    const char* written;  // what it writes then
  } cases[] = {
      {"an absolute name",
       "5 shot " + (outside / "bashrc.png").string(),
       {},
       "line 2: the shot '" + (outside / "bashrc.png").string() +
           "' is not a relative name: shots are written in the working directory or in --shots "
           "DIR",
       nullptr},
      {"a name climbing out",
       "5 shot ../../bashrc.png",
       {},
       "line 2: the shot '../../bashrc.png' climbs out of its folder with ..",
       nullptr},
      {"a name climbing out from a folder",
       "5 shot shots/../../x.png",
       {},
       "line 2: the shot 'shots/../../x.png' climbs out of its folder with ..",
       nullptr},
      {"a name that is not a PNG's",
       "5 shot bashrc",
       {},
       "line 2: the shot 'bashrc' does not end in .png",
       nullptr},
      {"a zero byte hiding the name's end",
       "5 shot \"x\0.png\""s,
       {},
       "line 2: the shot 'x\\x00.png' holds a control character",
       nullptr},
      {"a symbolic link planted under the name",
       "5 shot link.png",
       {},
       "line 2: the shot cannot be written: 'link.png' is a symbolic link",
       nullptr},
      {"a folder that is a symbolic link",
       "5 shot away/bashrc.png",
       {},
       "line 2: the shot cannot be written: 'away' is a symbolic link",
       nullptr},
      {"a missing folder",
       "5 shot missing/x.png",
       {},
       "line 2: the shot cannot be written: 'missing' is missing",
       nullptr},
      {"a pipe under the name",
       "5 shot pipe.png",
       {},
       "line 2: the shot cannot be written: 'pipe.png' is not a plain file",
       nullptr},
      {"a folder under the name",
       "5 shot folder.png",
       {},
       "line 2: the shot cannot be written: 'folder.png' is not a plain file",
       nullptr},
      {"a name in a folder of its own", "5 shot shots/x.png", {}, "", "shots/x.png"},
      {"a name with blanks", "5 shot \"my shot.png\"", {}, "", "my shot.png"},
      {"--shots names the folder", "5 shot x.png", {"--shots", "shots"}, "", "shots/x.png"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The shot at tick 0 is good and comes before the one under test. If a bad name were noticed
    // only when its tick came, first.png would already be there and the listing below would
    // differ. The script is written before the listing is taken, so it is part of both.
    Put(dir / "script.txt", "0 shot first.png\n" + c.line + "\n6 quit\n");
    const std::set<std::string> before = game.Listing();
    std::vector<std::string> args = {"--script", "script.txt"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const RunResult run = RunIn(game, args);
    EXPECT_EQ(ReadFile(outside / "bashrc"), "mine\n");
    // Counts the entries of the outside folder: 1 means bashrc alone, with nothing added beside
    // it. This is checked for good and bad names alike.
    EXPECT_EQ(std::distance(fs::directory_iterator(outside.path()), fs::directory_iterator()), 1);
    if (!c.message.empty()) {
      EXPECT_EQ(run.status, 2);
      // Here the whole of standard error must match, so a second message would fail the case as
      // well.
      EXPECT_EQ(run.errors, "beluna: script.txt: " + c.message + "\n");
      EXPECT_EQ(game.Listing(), before);
      continue;
    }
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_TRUE(fs::is_regular_file(dir / c.written));
    // Two of the good cases write shots/x.png, so the first one's file must be gone before the
    // second runs, or the check above would pass without a new shot.
    fs::remove(dir / c.written);
    // With --shots the shot at tick 0 lands in that folder too, not in the working directory.
    fs::remove(dir / (c.args.empty() ? "first.png" : "shots/first.png"));
  }
}

// The script itself is good, so the folder is the only reason to refuse the run.
TEST_F(ReplayInputs, AShotsFolderThatCannotBeUsedEndsTheRunAtOnce) {
  GameFolder game;
  Put(game.path() / "script.txt", "0 shot a.png\n1 quit\n");
  // A plain file where a folder is expected gives a different system error from a name that does
  // not exist, and each must reach the message.
  Put(game.path() / "file", "x");
  const struct {
    const char* folder;
    const char* message;
  } cases[] = {
      {"missing", "beluna: cannot write shots in missing: No such file or directory\n"},
      {"file", "beluna: cannot write shots in file: Not a directory\n"},
  };
  for (const auto& c : cases) {
    const RunResult run = RunIn(game, {"--script", "script.txt", "--shots", c.folder});
    EXPECT_EQ(run.status, 2) << c.folder;
    // The message names no script line, because the fault lies in the argument and not in a
    // command.
    EXPECT_EQ(run.errors, c.message);
  }
}

}  // namespace
}  // namespace beluna::testing
