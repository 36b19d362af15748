// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The window's saves on their own thread: changes asked for one after
// another all reach the file, merged, the last value of an entry kept; the
// saves still waiting as the saver goes are made; and a save that fails
// tells the window why, once, on the window's thread.
#include "hosts/sdl/settings/settings_saver.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/replay_support.hpp"

namespace beluna {
namespace {

namespace fs = std::filesystem;
using testing::ReadFile;
using testing::TempDir;

void Write(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

TEST(SettingsSaver, EveryChangeReachesTheFileTheLastValueKept) {
  TempDir dir;
  const std::string path = (dir / "settings.ini").string();
  Write(path, "; mine\n");
  {
    SettingsSaver saver(path);
    for (int volume = 0; volume <= 100; volume += 10) {
      const SettingChange changes[] = {{"sound", "volume", std::to_string(volume)},
                                       {"sound", "mute", volume == 50 ? "yes" : "no"}};
      saver.Save(changes);
    }
    const SettingChange size[] = {{"window", "width", "800"}, {"window", "height", "600"}};
    saver.Save(size);
    saver.Finish();
    EXPECT_EQ(
        ReadFile(path),
        "; mine\n\n[sound]\nvolume = 100\nmute = no\n\n[window]\nwidth = 800\nheight = 600\n");
    EXPECT_EQ(saver.TakeFailure(), "");
    // Asked for as the window closes, without a wait for it.
    const SettingChange fullscreen{"window", "fullscreen", "yes"};
    saver.Save({&fullscreen, 1});
  }
  EXPECT_NE(ReadFile(path).find("fullscreen = yes\n"), std::string::npos);
}

// A section's entries all going, between bindings made before and after
// it, leaves only the later ones, however the saves fall into batches.
TEST(SettingsSaver, ASectionClearedKeepsOnlyWhatCameAfter) {
  TempDir dir;
  const std::string path = (dir / "settings.ini").string();
  Write(path, "[keys]\nQ = space\n");
  SettingsSaver saver(path);
  const SettingChange before[] = {{"keys", "F5", "menu"}, {"keys", "F6", "menu"}};
  const SettingChange clear[] = {{"keys", "", ""}, {"gamepad", "", ""}};
  const SettingChange after[] = {{"keys", "F5", "mute"}};
  saver.Save(before);
  saver.Save(clear);
  saver.Save(after);
  saver.Finish();
  EXPECT_EQ(ReadFile(path), "[keys]\nF5 = mute\n");
  EXPECT_EQ(saver.TakeFailure(), "");
}

TEST(SettingsSaver, AFailedSaveIsToldOnceOnTheWindowsThread) {
  TempDir dir;
  const std::string path = (dir / "settings.ini").string();
  Write(path, "[sound]\nvolume = 100\n");
  SettingsSaver saver(path);
  const SettingChange volume{"sound", "volume", "20"};
  const struct {
    const char* name;
    mode_t mode;
    bool holdLock;  // the player's other window holds the lock throughout
    std::string failure;
  } cases[] = {
      {"a read-only file", 0444, false, "the file is read-only"},
      {"a lock held elsewhere", 0644, true,
       "the settings cannot be saved now (another save holds its lock)"},
      {"a save that can be made", 0644, false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(::chmod(path.c_str(), c.mode), 0);
    const int lock = ::open((dir / ".settings.ini.lock").c_str(), O_RDWR | O_CREAT, 0600);
    if (c.holdLock) {
      ASSERT_EQ(::flock(lock, LOCK_EX), 0);
    }
    ::testing::internal::CaptureStderr();
    saver.Save({&volume, 1});
    saver.Finish();
    const std::string errors = ::testing::internal::GetCapturedStderr();
    ::close(lock);
    EXPECT_EQ(saver.TakeFailure(), c.failure);
    EXPECT_EQ(saver.TakeFailure(), "");
    EXPECT_EQ(errors.empty(), c.failure.empty()) << errors;
  }
  EXPECT_EQ(ReadFile(path), "[sound]\nvolume = 20\n");
}

}  // namespace
}  // namespace beluna
