// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The window's screenshots: pictures as the player sees them, which give
// the exact screen back when sampled, and files always made new, never one
// already there, never through a planted link, and none lost when windows
// shoot in the same second.
#include "hosts/sdl/recording/screenshot_file.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "support/replay_support.hpp"

namespace beluna {
namespace {

namespace fs = std::filesystem;
using testing::ReadFile;
using testing::TempDir;

constexpr const char* kStamp = "beluna-2026-12-24-101500";

// A screen where every pixel and every register differ from their
// neighbours.
Screen Pattern() {
  Screen screen;
  for (std::size_t i = 0; i < screen.pixels.size(); ++i) {
    screen.pixels[i] = static_cast<std::uint8_t>((i * 7 + i / kScreenWidth * 13) & 0xFF);
  }
  for (int reg = 0; reg < 256; ++reg) {
    screen.palette[static_cast<std::size_t>(reg)] = {static_cast<std::uint8_t>(reg & 63),
                                                     static_cast<std::uint8_t>((reg * 5) & 63),
                                                     static_cast<std::uint8_t>((reg * 11) & 63)};
  }
  return screen;
}

TEST(Screenshot, IsThePictureAsSeenAndSamplesBackToTheScreen) {
  const Screen screen = Pattern();
  const struct {
    Aspect aspect;
    int width, height, columns, rows;
  } cases[] = {
      {Aspect::FourThree, 1600, 1200, 5, 6},
      {Aspect::Square, 1600, 1000, 5, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.width * 10000 + c.height);
    TempDir dir;
    std::string error;
    NewFile file = CreateScreenshotFile(dir.path(), kStamp, error);
    ASSERT_GE(file.fd, 0) << error;
    ASSERT_TRUE(WriteScreenshot(file, screen, ScreenshotScale(c.aspect), error)) << error;
    const testing::Shot shot = testing::ReadShot(file.path);
    ASSERT_EQ(shot.width, c.width);
    ASSERT_EQ(shot.height, c.height);
    ASSERT_EQ(shot.palette.size(), 256u);
    for (int reg = 0; reg < 256; ++reg) {
      for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(shot.palette[static_cast<std::size_t>(reg)][static_cast<std::size_t>(k)],
                  WidenComponent(
                      screen.palette[static_cast<std::size_t>(reg)][static_cast<std::size_t>(k)]));
      }
    }
    // Every pixel of a block is its screen pixel.
    int wrong = 0;
    for (int y = 0; y < c.height; ++y) {
      for (int x = 0; x < c.width; ++x) {
        wrong += shot.At(x, y) !=
                 screen.pixels[static_cast<std::size_t>(y / c.rows * kScreenWidth + x / c.columns)];
      }
    }
    EXPECT_EQ(wrong, 0);
  }
}

// What stands under a screenshot's name is never replaced or followed: the
// next free suffix is taken.
TEST(Screenshot, TakesTheNextFreeNameAndNeverFollowsALink) {
  TempDir outside;
  std::ofstream(outside / "authorized_keys") << "mine\n";
  const struct {
    const char* name;
    std::function<void(const fs::path& dir)> plant;
    const char* made;
  } cases[] = {
      {"nothing there", [](const fs::path&) {}, "beluna-2026-12-24-101500.png"},
      {"a screenshot of the same second",
       [](const fs::path& dir) { std::ofstream(dir / "beluna-2026-12-24-101500.png") << "old"; },
       "beluna-2026-12-24-101500-2.png"},
      {"a link to a file of the player's",
       [&](const fs::path& dir) {
         fs::create_symlink(outside / "authorized_keys", dir / "beluna-2026-12-24-101500.png");
       },
       "beluna-2026-12-24-101500-2.png"},
      {"a link to nowhere, and a folder",
       [&](const fs::path& dir) {
         fs::create_symlink(outside / "new_file", dir / "beluna-2026-12-24-101500.png");
         fs::create_directories(dir / "beluna-2026-12-24-101500-2.png");
       },
       "beluna-2026-12-24-101500-3.png"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    c.plant(dir.path());
    std::string error;
    NewFile file = CreateScreenshotFile(dir.path(), kStamp, error);
    ASSERT_GE(file.fd, 0) << error;
    EXPECT_EQ(file.path, (dir / c.made).string());
    ASSERT_TRUE(WriteScreenshot(file, Pattern(), ScreenshotScale(Aspect::FourThree), error));
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir / c.made)));
    EXPECT_EQ(ReadFile(outside / "authorized_keys"), "mine\n");
    EXPECT_FALSE(fs::exists(outside / "new_file"));
  }
}

// Windows shooting in the same second each keep their picture.
TEST(Screenshot, ShotsRacingInOneSecondAreAllKept) {
  TempDir dir;
  constexpr int kShots = 12;
  std::vector<std::string> paths(kShots);
  std::vector<std::thread> windows;
  for (int i = 0; i < kShots; ++i) {
    windows.emplace_back([&, i] {
      std::string error;
      NewFile file = CreateScreenshotFile(dir.path(), kStamp, error);
      Screen screen = Pattern();
      screen.pixels[0] = static_cast<std::uint8_t>(i);
      if (file.fd >= 0 && WriteScreenshot(file, screen, ShotScale{}, error)) paths[i] = file.path;
    });
  }
  for (std::thread& window : windows) window.join();
  const std::set<std::string> distinct(paths.begin(), paths.end());
  EXPECT_EQ(distinct.size(), static_cast<std::size_t>(kShots));
  EXPECT_EQ(distinct.count(""), 0u);
  std::set<int> firstPixels;
  for (const std::string& path : paths) firstPixels.insert(testing::ReadShot(path).At(0, 0));
  EXPECT_EQ(firstPixels.size(), static_cast<std::size_t>(kShots));
}

// A screenshot that cannot be made says why and leaves no file.
TEST(Screenshot, OneThatCannotBeMadeSaysWhy) {
  TempDir dir;
  std::ofstream(dir / "Pictures") << "a file where the folder should be";
  std::string error;
  EXPECT_LT(CreateScreenshotFile((dir / "Pictures").string(), kStamp, error).fd, 0);
  EXPECT_EQ(error.rfind("the folder cannot be made: ", 0), 0u) << error;

  fs::create_directories(dir / "full");
  NewFile file = CreateScreenshotFile((dir / "full").string(), kStamp, error);
  ASSERT_GE(file.fd, 0);
  // The file on a full disk.
  ::close(file.fd);
  file.fd = ::open("/dev/full", O_WRONLY);
  EXPECT_FALSE(WriteScreenshot(file, Pattern(), ScreenshotScale(Aspect::FourThree), error));
  EXPECT_EQ(error, "No space left on device");
  EXPECT_FALSE(fs::exists(file.path));
}

}  // namespace
}  // namespace beluna
