// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The record of a window session as a replay script that reads back.
#include "hosts/sdl/recording/session_record.hpp"

#include <gtest/gtest.h>

#include "hosts/headless/replay_script.hpp"
#include "replay_support.hpp"

namespace beluna {
namespace {

using namespace std::string_literals;

TEST(SessionRecord, WritesAScriptThatReadsBackAsTheSession) {
  testing::TempDir dir;
  const std::string path = (dir / "session.txt").string();
  std::string error;
  {
    SessionRecord record;
    ASSERT_TRUE(record.Open(path, 13 * 3600 + 5 * 60 + 9, error)) << error;
    record.Key(0, "x");
    record.Key(12, " ");
    record.Key(40, "\0H"s);
    record.Key(41, "\t");
    record.Key(41, "\0;"s);
    record.Shot(44, "beluna-2026-12-23-130512.png");
    record.Shot(45, "my shot.png");
    record.Quit(90);
  }
  const std::string text = testing::ReadFile(path);
  EXPECT_EQ(text,
            "# replay: beluna --headless --script " + path + " --start 13:05:09\n"
            "0 key x\n12 key space\n40 key up\n41 key char:9\n41 key scan:59\n"
            "44 shot beluna-2026-12-23-130512.png\n45 shot \"my shot.png\"\n90 quit\n");
  const ReplayScript script = ParseReplayScript(text);
  ASSERT_TRUE(script.ok()) << script.error;
  ASSERT_EQ(script.commands.size(), 8u);
  EXPECT_EQ(script.commands[3].argument, "\t");
  EXPECT_EQ(script.commands[4].argument, "\0;"s);
  EXPECT_EQ(script.commands[6].argument, "my shot.png");
  EXPECT_FALSE(SessionRecord().Open((dir / "no/such/dir/r.txt").string(), 0, error));
  EXPECT_NE(error.find("No such file or directory"), std::string::npos) << error;
}

}  // namespace
}  // namespace beluna
