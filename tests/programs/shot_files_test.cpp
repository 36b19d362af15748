// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The files a headless run's shots go in, as a stranger's record may aim
// them at a player's own: a shot never replaces a file the run did not
// make (a tracked picture, a screenshot, a second hard link of a file
// elsewhere), and a name the run shot before it may shoot again. Each
// refused name ends the run with status 2 before it starts, the name said
// and every file as it was. Run under Wine too (tests/windows/).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "support/replay_support.hpp"

namespace beluna::testing {
namespace {

namespace fs = std::filesystem;

class ShotFiles : public GameDataTest {};

void Put(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

TEST_F(ShotFiles, AShotNeverReplacesAFileTheRunDidNotMake) {
  GameFolder game;
  TempDir outside;  // where a hard link planted in the run's folder leads
  const fs::path dir = game.path();
  Put(dir / "docs/title.png", "a tracked picture");
  Put(dir / "beluna-2026-01-02-030405.png", "the player's screenshot");
  Put(outside / "photo.png", "a photo");
  fs::create_hard_link(outside / "photo.png", dir / "linked.png");
  const struct {
    const char* name;
    std::string lines;    // after "0 key space"
    std::string refused;  // what the message says of the name; "" when the run goes well
    const char* written;  // the shot the run leaves then
  } cases[] = {
      {"a file already there", "30 shot docs/title.png\n",
       "line 2: the shot cannot be written: 'title.png' is a file this run did not make", nullptr},
      {"the name a record gives a screenshot, replayed in the pictures folder",
       "30 shot beluna-2026-01-02-030405.png\n",
       "line 2: the shot cannot be written: 'beluna-2026-01-02-030405.png' is a file this run "
       "did not make",
       nullptr},
      {"a second hard link of a file elsewhere", "30 shot linked.png\n",
       "line 2: the shot cannot be written: 'linked.png' has more than one hard link", nullptr},
      {"the bad line after a good one", "20 shot fresh.png\n30 shot docs/title.png\n",
       "line 3: the shot cannot be written: 'title.png' is a file this run did not make", nullptr},
      {"one name shot twice", "0 shot again.png\n30 shot again.png\n", "", "again.png"},
      {"one file spelled two ways", "0 shot docs/new.png\n30 shot ./docs//new.png\n", "",
       "docs/new.png"},
  };
  const auto script = [&](const std::string& lines) {
    Put(dir / "script.txt", "0 key space\n" + lines + "40 quit\n");
  };
  const auto run = [&] {
    return RunCommand(
        {(dir / ProgramPath("beluna").filename()).string(), "--headless", "--script", "script.txt"},
        {}, dir);
  };
  script("30 shot tick30.png\n");
  ASSERT_EQ(run().status, 0);
  const Shot tick30 = ReadShot(dir / "tick30.png");
  fs::remove(dir / "tick30.png");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    script(c.lines);
    const std::set<std::string> before = game.Listing();
    const RunResult result = run();
    EXPECT_TRUE(ReadFile(dir / "docs/title.png") == "a tracked picture");
    EXPECT_TRUE(ReadFile(dir / "beluna-2026-01-02-030405.png") == "the player's screenshot");
    EXPECT_TRUE(ReadFile(outside / "photo.png") == "a photo");
    if (!c.refused.empty()) {
      EXPECT_EQ(result.status, 2);
      EXPECT_EQ(result.errors, "beluna: script.txt: " + c.refused + "\n");
      EXPECT_EQ(game.Listing(), before);
      continue;
    }
    EXPECT_EQ(result.status, 0) << result.errors;
    // The later shot, the screen of tick 30, in place of the first.
    EXPECT_EQ(ReadShot(dir / c.written).pixels, tick30.pixels);
    fs::remove(dir / c.written);
  }
}

}  // namespace
}  // namespace beluna::testing
