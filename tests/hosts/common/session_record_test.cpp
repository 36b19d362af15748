// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The record of a window session: a script that reads back as the session,
// a first line that replays it as it was from any folder (every option,
// names absolute and shell-quoted), paths it refuses before any window
// opens (a file another run holds among them), a file left as it was when
// no window opens, and writes that fail (a full disk) without leaving half
// a line.
#include "hosts/common/replay/session_record.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "hosts/common/replay/replay_script.hpp"
#include "support/replay_support.hpp"

namespace beluna {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using testing::ReadFile;
using testing::RunCommand;
using testing::TempDir;

// The --max-ticks field of a first line, N padded as the record pads it.
std::string MaxTicks(int ticks) {
  std::string field = std::to_string(ticks);
  return "--max-ticks " + field + std::string(12 - field.size(), ' ');
}

TEST(SessionRecord, WritesAScriptThatReadsBackAsTheSession) {
  TempDir dir;
  const std::string path = (dir / "session.txt").string();
  std::string error;
  {
    SessionRecord record;
    ASSERT_TRUE(record.Open(path, {13 * 3600 + 5 * 60 + 9, ""}, error)) << error;
    ASSERT_TRUE(record.Start(error)) << error;
    record.Speed(0, 70);
    record.Key(0, "x");
    record.Key(12, " ");
    record.Speed(30, 100);
    record.Key(40, "\0H"s);
    record.Key(41, "\t");
    record.Key(41, "\0;"s);
    record.Shot(44, "beluna-2026-12-23-130512.png");
    record.Shot(45, "my shot.png");
    record.Quit(90);
    record.End(90);
    EXPECT_EQ(record.Failure(), "");
  }
  const std::string text = ReadFile(path);
  EXPECT_EQ(text, "# replay: beluna --headless --start 13:05:09 --script " + path + " " +
                      MaxTicks(91) +
                      "\n# speed 70% from tick 0\n0 key x\n12 key space\n"
                      "# speed 100% from tick 30\n40 key up\n41 key char:9\n41 key scan:59\n"
                      "44 shot beluna-2026-12-23-130512.png\n45 shot \"my shot.png\"\n90 quit\n");
  const ReplayScript script = ParseReplayScript(text);
  ASSERT_TRUE(script.ok()) << script.error;
  ASSERT_EQ(script.commands.size(), 8u);
  EXPECT_EQ(script.commands[3].argument, "\t");
  EXPECT_EQ(script.commands[4].argument, "\0;"s);
  EXPECT_EQ(script.commands[6].argument, "my shot.png");
  EXPECT_EQ(script.recordStart, 13 * 3600 + 5 * 60 + 9);
  EXPECT_EQ(script.speeds, (std::vector<SpeedNote>{{0, 70}, {30, 100}}));
}

// The working directory is `folder` while it lives.
class InFolder {
 public:
  explicit InFolder(const fs::path& folder) { fs::current_path(folder); }
  ~InFolder() { fs::current_path(before_); }

 private:
  fs::path before_ = fs::current_path();
};

// The first line's command, read by a shell, gives back every name as it
// was: blanks, quotes and the shell's own characters stay in their word,
// and a name given relative to the session's folder is made absolute, so
// that the command replays the session from any folder.
TEST(SessionRecord, TheFirstLineReplaysTheSessionFromAnyFolder) {
  const struct {
    const char* record;
    const char* data;
  } cases[] = {
      {"plain.rec", ""},
      {"with blank.rec", "/opt/games/my data"},
      {"it's $HOME `id` \"quoted\" ; rm -rf x.rec", "d'a'ta"},
      {"-starts-with-a-dash.rec", "*"},
      {"sub/../up.rec", "../data"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.record);
    TempDir dir;
    fs::create_directories(dir / "sub");
    std::string error;
    {
      const InFolder session(dir.path());
      SessionRecord record;
      ASSERT_TRUE(record.Open(c.record, {0, c.data}, error)) << error;
      ASSERT_TRUE(record.Start(error)) << error;
      record.Key(250000, " ");
      record.End(250010);
    }
    std::string first = ReadFile(dir / c.record);
    first = first.substr(0, first.find('\n'));
    ASSERT_EQ(first.rfind("# replay: beluna ", 0), 0u) << first;
    // The words as sh splits them, one a line.
    const testing::RunResult words =
        RunCommand({"/bin/sh", "-c", "printf '%s\\n' " + first.substr(17)});
    std::string expected = "--headless\n--start\n00:00:00\n";
    if (*c.data) expected += "--data\n" + (dir.path() / c.data).string() + "\n";
    expected += "--script\n" + (dir / c.record).string() + "\n--max-ticks\n250011\n";
    EXPECT_EQ(words.output, expected) << first;
  }
}

// The words of a first line written on Windows, as cmd and the C runtime
// read them back: blanks and cmd's own characters inside double quotes,
// backslashes doubled only before a quote.
TEST(SessionRecord, TheFirstLineQuotesForCmdOnWindows) {
  const struct {
    const char* text;
    const char* word;
  } cases[] = {
      {"C:\\Users\\ann\\x.rec", "C:\\Users\\ann\\x.rec"},
      {"C:\\Users\\Ann Lee\\x.rec", "\"C:\\Users\\Ann Lee\\x.rec\""},
      {"Z:\\Spiele f\u00fcr Ann & Bo\\it's.rec", "\"Z:\\Spiele f\u00fcr Ann & Bo\\it's.rec\""},
      {"a|b<c>d^e(f)", "\"a|b<c>d^e(f)\""},
      {"100%.rec", "\"100%.rec\""},
      {"C:\\my data\\", "\"C:\\my data\\\\\""},
      {"say \"hi\\\".rec", "\"say \\\"hi\\\\\\\".rec\""},
      {"", "\"\""},
  };
  for (const auto& c : cases) EXPECT_EQ(ShellWord(c.text, Prompt::Cmd), c.word) << c.text;
  EXPECT_EQ(ShellWord("C:\\x y", Prompt::PosixShell), "'C:\\x y'");
}

// One record, one run: a second run that asks for a file another holds is
// refused without waiting, and the first one's record stays whole.
TEST(SessionRecord, ARecordAnotherRunHoldsIsRefused) {
  TempDir dir;
  const std::string path = (dir / "shared.rec").string();
  std::string error;
  SessionRecord first;
  ASSERT_TRUE(first.Open(path, {0, ""}, error)) << error;
  ASSERT_TRUE(first.Start(error)) << error;
  first.Key(5, " ");
  SessionRecord second;
  EXPECT_FALSE(second.Open(path, {0, ""}, error));
  EXPECT_EQ(error, "cannot write the record " + path + ": another run is writing it");
  first.Key(31, "a");
  first.End(40);
  const ReplayScript script = ParseReplayScript(ReadFile(path));
  ASSERT_TRUE(script.ok()) << script.error;
  EXPECT_EQ(script.commands.size(), 2u);
}

// Names the record cannot use are refused as it opens, a pipe without
// waiting for a reader.
TEST(SessionRecord, RefusesWhatIsNotAPlainFileOrCannotBeSaid) {
  TempDir dir;
  ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
  ASSERT_EQ(::mkfifo((dir / "read pipe").c_str(), 0600), 0);
  const int reader = ::open((dir / "read pipe").c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  fs::create_directories(dir / "folder");
  const struct {
    std::string path;
    std::string data;
    std::string reason;
  } cases[] = {
      {"/dev/full", "", "it is not a plain file"},
      {(dir / "pipe").string(), "", "it is not a plain file"},
      {(dir / "read pipe").string(), "", "it is not a plain file"},
      {(dir / "folder").string(), "", "Is a directory"},
      {(dir / "no/such/dir/r.txt").string(), "", "No such file or directory"},
      {(dir / "line\nbreak.rec").string(), "", "holds a control character"},
      {(dir / "r.txt").string(), "data\x1b[2J", "holds a control character"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    std::string error;
    SessionRecord record;
    EXPECT_FALSE(record.Open(c.path, {0, c.data}, error));
    EXPECT_EQ(error.rfind("cannot write the record ", 0), 0u) << error;
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    EXPECT_EQ(error.find_first_of("\n\x1b"), std::string::npos) << error;
  }
  ::close(reader);
  EXPECT_FALSE(fs::exists(dir / "line\nbreak.rec"));
  EXPECT_FALSE(fs::exists(dir / "r.txt"));
}

// On a full disk (here a file size limit) the record stops at its last
// whole line, which still replays, and says why.
TEST(SessionRecord, AFullDiskEndsTheRecordWithAWholeLine) {
  TempDir dir;
  const std::string path = (dir / "full.rec").string();
  constexpr rlim_t kLimit = 300;
  const pid_t child = ::fork();
  if (child == 0) {
    ::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{kLimit, kLimit};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    std::string error;
    SessionRecord record;
    if (!record.Open(path, {0, ""}, error) || !record.Start(error)) ::_exit(3);
    for (int tick = 100; tick < 140 && record.Failure().empty(); ++tick) record.Key(tick, "\0P"s);
    const bool said = record.Failure().find("No space left on device") != std::string::npos ||
                      record.Failure().find("File too large") != std::string::npos;
    ::_exit(said ? 0 : 4);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  const std::string text = ReadFile(path);
  EXPECT_LE(text.size(), kLimit);
  ASSERT_FALSE(text.empty());
  EXPECT_EQ(text.back(), '\n');
  const ReplayScript script = ParseReplayScript(text);
  ASSERT_TRUE(script.ok()) << script.error;
  ASSERT_FALSE(script.commands.empty());
  const std::uint64_t last = script.commands.back().tick;
  EXPECT_NE(text.find(MaxTicks(static_cast<int>(last) + 1)), std::string::npos) << text;
}

// A record given a bound stops before a line would pass it, as on a full
// disk, its notes (a replay's comments) counted too.
TEST(SessionRecord, ABoundStopsTheRecordBeforeALinePassesIt) {
  TempDir dir;
  const std::string path = (dir / "bound.rec").string();
  std::string error;
  SessionRecord record;
  ASSERT_TRUE(record.Open(path, {0, ""}, error) && record.Start(error)) << error;
  const std::uint64_t first = ReadFile(path).size();
  record.Limit(first + 2048);
  record.Note(3, "game=1 result=lost");
  int tick = 10;
  for (; tick < 10000 && record.Failure().empty(); ++tick) record.Key(tick, "x");
  EXPECT_EQ(record.Failure(), "the record " + path + " stopped: it reached its bound of " +
                                  std::to_string((first + 2048) / 1024) + " KiB");
  const std::string text = ReadFile(path);
  EXPECT_LE(text.size(), first + 2048);
  EXPECT_GT(text.size(), first + 2048 - 12) << "it stops only at the bound";
  EXPECT_NE(text.find("\n# game=1 result=lost\n10 key x\n"), std::string::npos);
  const ReplayScript script = ParseReplayScript(text);
  ASSERT_TRUE(script.ok()) << script.error;
  EXPECT_NE(text.find(MaxTicks(static_cast<int>(script.commands.back().tick) + 1)),
            std::string::npos);
}

class RecordProgram : public testing::ProgramTest {};

// A record that cannot be written, or that another run holds, ends the
// program with status 2 and its own message before any window opens. One
// that can be written is emptied and begun only once the window is up:
// here there is no display, so an existing file keeps its bytes and a new
// one is not left behind.
TEST_F(RecordProgram, ARecordIsTakenBeforeTheWindowAndBegunOnceItIsUp) {
  TempDir dir;
  ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
  std::ofstream(dir / "held.rec") << "another window's record\n";
  std::ofstream(dir / "mine.rec") << "my old record\n";
  const int holder = ::open((dir / "held.rec").c_str(), O_WRONLY);
  ASSERT_GE(holder, 0);
  ASSERT_EQ(::flock(holder, LOCK_EX), 0);
  const struct {
    std::string path;
    int status;
    std::string errors;
  } cases[] = {
      {"/no/such/dir/x.rec", 2,
       "beluna: cannot write the record /no/such/dir/x.rec: No such file or directory\n"},
      {"/dev/full", 2, "beluna: cannot write the record /dev/full: it is not a plain file\n"},
      {(dir / "pipe").string(), 2,
       "beluna: cannot write the record " + (dir / "pipe").string() + ": it is not a plain file\n"},
      {(dir / "x\ty.rec").string(), 2,
       "beluna: cannot write the record " + (dir / "x\\ty.rec").string() + ": '" +
           (dir / "x\\ty.rec").string() +
           "' holds a control character, which its first line "
           "cannot say\n"},
      {(dir / "held.rec").string(), 2,
       "beluna: cannot write the record " + (dir / "held.rec").string() +
           ": another run is writing it\n"},
      {(dir / "mine.rec").string(), 1, "beluna: cannot open the game window: no display\n"},
      {(dir / "new.rec").string(), 1, "beluna: cannot open the game window: no display\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    const testing::RunResult run =
        RunCommand({testing::ProgramPath("beluna").string(), "--record", c.path},
                   {"PATH=/usr/bin:/bin", "HOME=" + dir.path().string()});
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.errors, c.errors);
  }
  ::close(holder);
  EXPECT_EQ(ReadFile(dir / "held.rec"), "another window's record\n");
  EXPECT_EQ(ReadFile(dir / "mine.rec"), "my old record\n");
  EXPECT_FALSE(fs::exists(dir / "new.rec"));
}

}  // namespace
}  // namespace beluna
