// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The files a headless run writes when the disk stops taking them (here the
// process's limit on file sizes, ulimit -f, whose signal would kill the
// program without a word) and a WAV named at a pipe or a device: each run
// ends with status 2 and its reason, at once, and leaves no half-written
// file behind.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/replay_support.hpp"

namespace beluna::testing {
namespace {

namespace fs = std::filesystem;

class WrittenFiles : public GameDataTest {};

TEST_F(WrittenFiles, AFullDiskOrAPipeEndsTheRunAndLeavesNoHalfFile) {
  GameFolder game;
  const fs::path dir = game.path();
  std::ofstream(dir / "script.txt") << "0 key space\n20 shot title.png\n40 quit\n";
  ASSERT_EQ(::mkfifo((dir / "pipe.wav").c_str(), 0600), 0);
  ASSERT_EQ(::mkfifo((dir / "read.wav").c_str(), 0600), 0);
  const int reader = ::open((dir / "read.wav").c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  const struct {
    const char* name;
    const char* limit;  // ulimit -f, in KiB; "" for none
    std::vector<std::string> args;
    std::string errors;
  } cases[] = {
      {"a shot past the limit",
       "1",
       {},
       "beluna: cannot write the shot title.png: File too large\n"},
      {"the sound past the limit",
       "1",
       {"--audio", "sound.wav"},
       "beluna: cannot write the audio file sound.wav: File too large\n"},
      {"the sound to a pipe without a reader",
       "",
       {"--audio", "pipe.wav"},
       "beluna: cannot write the audio file pipe.wav: it is not a plain file\n"},
      {"the sound to a pipe with a reader",
       "",
       {"--audio", "read.wav"},
       "beluna: cannot write the audio file read.wav: it is not a plain file\n"},
      {"the sound to a device",
       "",
       {"--audio", "/dev/null"},
       "beluna: cannot write the audio file /dev/null: it is not a plain file\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // At most a few seconds: a run that waits for a pipe's reader fails.
    std::vector<std::string> command = {
        "/usr/bin/timeout",
        "20",
        "/bin/bash",
        "-c",
        std::string("ulimit -f ") + (*c.limit ? c.limit : "unlimited") + "; exec \"$@\"",
        "run",
        "./beluna",
        "--headless",
        "--script",
        "script.txt"};
    command.insert(command.end(), c.args.begin(), c.args.end());
    const RunResult run = RunCommand(command, {}, dir);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.errors, c.errors);
    EXPECT_FALSE(fs::exists(dir / "title.png"));
    EXPECT_FALSE(fs::exists(dir / "sound.wav"));
  }
  ::close(reader);
}

}  // namespace
}  // namespace beluna::testing
