// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The shot folder against what may change under it while a run goes on: a
// file put under a shot's name after the run checked it, a file of the
// run's swapped for another or given a second name, and a shot that fails
// half written. The run writes only into files it made, and never removes
// one that is not its own.
#include "hosts/common/shots/shot_folder.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "support/file_size_limit.hpp"
#include "support/replay_support.hpp"

namespace beluna {
namespace {

namespace fs = std::filesystem;
using testing::ReadFile;
using testing::TempDir;

void Put(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

TEST(ShotFolder, WritesOnlyIntoTheFilesTheRunMade) {
  const Screen screen{};
  const struct {
    const char* name;
    // What happens to x.png between the run's first shot of it and its
    // second, in `dir` (outside: a folder beside it).
    std::function<void(const fs::path& dir, const fs::path& outside)> meanwhile;
    std::string refused;  // "" when the second shot is written
  } cases[] = {
      {"nothing", [](const fs::path&, const fs::path&) {}, ""},
      {"another file renamed over it",
       [](const fs::path& dir, const fs::path&) {
         Put(dir / "other", "another's");
         fs::rename(dir / "other", dir / "x.png");
       },
       "'x.png' is a file this run did not make"},
      {"a second hard link to it from outside",
       [](const fs::path& dir, const fs::path& outside) {
         fs::create_hard_link(dir / "x.png", outside / "kept.png");
       },
       "'x.png' has more than one hard link"},
      {"a hard link of a file outside in its place",
       [](const fs::path& dir, const fs::path& outside) {
         fs::remove(dir / "x.png");
         fs::create_hard_link(outside / "photo.png", dir / "x.png");
       },
       "'x.png' has more than one hard link"},
      {"a symbolic link in its place",
       [](const fs::path& dir, const fs::path& outside) {
         fs::remove(dir / "x.png");
         fs::create_symlink(outside / "photo.png", dir / "x.png");
       },
       "'x.png' is a symbolic link"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir, outside;
    Put(outside / "photo.png", "a photo");
    ShotFolder folder;
    std::string error;
    ASSERT_TRUE(folder.Open(dir.path().string(), error)) << error;
    ASSERT_EQ(folder.Check("x.png"), "");
    ASSERT_TRUE(folder.Write("x.png", screen, error)) << error;
    c.meanwhile(dir.path(), outside.path());
    EXPECT_EQ(folder.Check("x.png"), c.refused);
    EXPECT_EQ(folder.Write("x.png", screen, error), c.refused.empty());
    if (!c.refused.empty()) {
      EXPECT_EQ(error, "cannot write the shot x.png: " + c.refused);
    }
    EXPECT_EQ(ReadFile(outside / "photo.png"), "a photo");
  }
}

class ShotFolderTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(folder.Open(dir.path().string(), error)) << error; }

  TempDir dir;
  ShotFolder folder;
  std::string error;
};

// A file made under the name after the check, as a record's run began.
TEST_F(ShotFolderTest, AFileMadeAfterTheCheckIsNotReplaced) {
  ASSERT_EQ(folder.Check("late.png"), "");
  Put(dir / "late.png", "mine");
  EXPECT_FALSE(folder.Write("late.png", Screen{}, error));
  EXPECT_EQ(error, "cannot write the shot late.png: 'late.png' is a file this run did not make");
  EXPECT_EQ(ReadFile(dir / "late.png"), "mine");
}

// A shot the disk will not take (a file size limit) is removed, and says
// why.
TEST_F(ShotFolderTest, AShotHalfWrittenIsRemoved) {
  Screen noise{};
  for (std::size_t i = 0; i < noise.pixels.size(); ++i)
    noise.pixels[i] = static_cast<std::uint8_t>(i * 2654435761u >> 13);
  bool written = true;
  {
    const testing::FileSizeLimit full(1024);
    written = folder.Write("big.png", noise, error);
  }
  EXPECT_FALSE(written);
  EXPECT_EQ(error, "cannot write the shot big.png: File too large");
  EXPECT_FALSE(fs::exists(dir / "big.png"));
}

}  // namespace
}  // namespace beluna
