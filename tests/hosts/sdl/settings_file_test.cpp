// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The settings file on disk as saves change it: its permissions, owner,
// group, links and extended attributes kept, a read-only file left alone,
// the umask followed, nothing left behind by a killed save, two saves at
// once both kept, a lock no one else can hold, a full disk that changes
// nothing, and its size limit said plainly.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "hosts/sdl/settings/settings.hpp"
#include "support/file_size_limit.hpp"
#include "support/replay_support.hpp"

namespace beluna {
namespace {

namespace fs = std::filesystem;
using testing::ReadFile;
using testing::TempDir;

// Users of the system that own nothing: for files of another owner.
constexpr uid_t kNobody = 65534;
constexpr uid_t kSomeoneElse = 65533;

void Write(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

bool SaveVolume(const fs::path& path, const std::string& volume) {
  const SettingChange change{"sound", "volume", volume};
  return SaveSettings(path.string(), {&change, 1}).empty();
}

struct stat Status(const fs::path& path) {
  struct stat status {};
  ::lstat(path.c_str(), &status);
  return status;
}

std::set<std::string> Names(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
  return names;
}

// Runs `body` in a child as the user `uid` of group `gid`; its exit status
// (0 when `body` returned true).
int AsUser(uid_t uid, gid_t gid, const std::function<bool()>& body) {
  const pid_t child = ::fork();
  if (child == 0) {
    if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0) ::_exit(3);
    ::_exit(body() ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
}

const std::string kOld = "; mine\n[sound]\nvolume = 100\n";
const std::string kNew = "; mine\n[sound]\nvolume = 20\n";

TEST(SettingsFileOnDisk, ASaveKeepsTheFilesPermissionsOwnerAndLinks) {
  const bool root = ::geteuid() == 0;
  const struct {
    const char* name;
    std::function<void(const fs::path& dir)> prepare;  // makes dir/settings.ini
    const char* file;                                  // where its text is, below dir
    std::function<void(const fs::path& dir)> check;
  } cases[] = {
      {"its mode 0600",
       [](const fs::path& dir) {
         Write(dir / "settings.ini", kOld);
         ::chmod((dir / "settings.ini").c_str(), 0600);
       },
       "settings.ini",
       [](const fs::path& dir) { EXPECT_EQ(Status(dir / "settings.ini").st_mode & 07777, 0600u); }},
      {"its mode 0640",
       [](const fs::path& dir) {
         Write(dir / "settings.ini", kOld);
         ::chmod((dir / "settings.ini").c_str(), 0640);
       },
       "settings.ini",
       [](const fs::path& dir) { EXPECT_EQ(Status(dir / "settings.ini").st_mode & 07777, 0640u); }},
      {"another owner and group, reached through a link",
       [root](const fs::path& dir) {
         fs::create_directories(dir / "shared");
         Write(dir / "shared/beluna.ini", kOld);
         if (root) {
           EXPECT_EQ(::chown((dir / "shared/beluna.ini").c_str(), kNobody, kNobody), 0);
         }
         fs::create_symlink("shared/beluna.ini", dir / "settings.ini");
       },
       "shared/beluna.ini",
       [root](const fs::path& dir) {
         EXPECT_TRUE(fs::is_symlink(dir / "settings.ini"));
         if (!root) return;
         EXPECT_EQ(Status(dir / "shared/beluna.ini").st_uid, kNobody);
         EXPECT_EQ(Status(dir / "shared/beluna.ini").st_gid, kNobody);
       }},
      {"a link to a file not made yet: the file is made there, the link stays",
       [](const fs::path& dir) {
         fs::create_directories(dir / "dotfiles");
         fs::create_symlink(dir / "dotfiles/beluna.ini", dir / "settings.ini");
       },
       "dotfiles/beluna.ini",
       [](const fs::path& dir) { EXPECT_TRUE(fs::is_symlink(dir / "settings.ini")); }},
      {"a file with a second hard link",
       [](const fs::path& dir) {
         Write(dir / "settings.ini", kOld);
         fs::create_hard_link(dir / "settings.ini", dir / "backup.ini");
       },
       "backup.ini",
       [](const fs::path& dir) { EXPECT_EQ(Status(dir / "settings.ini").st_nlink, 2u); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    c.prepare(dir.path());
    const bool made = !fs::exists(dir / c.file);
    EXPECT_TRUE(SaveVolume(dir / "settings.ini", "20"));
    EXPECT_EQ(ReadFile(dir / c.file), made ? "[sound]\nvolume = 20\n" : kNew);
    c.check(dir.path());
  }
}

// A user who may not give a file to its owner (anyone but root) writes the
// text into the file itself: it keeps its owner and group.
TEST(SettingsFileOnDisk, AFileOfAnotherOwnerKeepsItWhenAGroupMemberSaves) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to make a file of another owner";
  TempDir dir;
  fs::permissions(dir.path(), fs::perms::all);
  Write(dir / "settings.ini", kOld);
  ASSERT_EQ(::chown((dir / "settings.ini").c_str(), kNobody, kNobody), 0);
  ASSERT_EQ(::chmod((dir / "settings.ini").c_str(), 0664), 0);
  EXPECT_EQ(AsUser(kSomeoneElse, kNobody, [&] { return SaveVolume(dir / "settings.ini", "20"); }),
            0);
  EXPECT_EQ(ReadFile(dir / "settings.ini"), kNew);
  EXPECT_EQ(Status(dir / "settings.ini").st_uid, kNobody);
  EXPECT_EQ(Names(dir.path()), (std::set<std::string>{"settings.ini", ".settings.ini.lock"}));
}

// A file without write permission is the player's way of keeping it: a
// save says so and changes nothing, for root too, whatever the value (one
// that could not be saved anyway included).
TEST(SettingsFileOnDisk, AReadOnlyFileIsLeftAsItIs) {
  for (const char* volume : {"20", "20\nmute = yes"}) {
    SCOPED_TRACE(volume);
    TempDir dir;
    Write(dir / "settings.ini", kOld);
    ASSERT_EQ(::chmod((dir / "settings.ini").c_str(), 0444), 0);
    const ino_t inode = Status(dir / "settings.ini").st_ino;
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(SaveVolume(dir / "settings.ini", volume));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "beluna: cannot save [sound] volume in " +
                                                            (dir / "settings.ini").string() +
                                                            ": the file is read-only\n");
    EXPECT_EQ(ReadFile(dir / "settings.ini"), kOld);
    EXPECT_EQ(Status(dir / "settings.ini").st_ino, inode);
    EXPECT_EQ(Status(dir / "settings.ini").st_mode & 07777, 0444u);
  }
}

TEST(SettingsFileOnDisk, ANewFileTakesTheUmask) {
  for (const mode_t mask : {mode_t{022}, mode_t{077}, mode_t{002}}) {
    SCOPED_TRACE(mask);
    TempDir dir;
    const mode_t before = ::umask(mask);
    EXPECT_TRUE(SaveVolume(dir / "settings.ini", "20"));
    ::umask(before);
    EXPECT_EQ(Status(dir / "settings.ini").st_mode & 07777, 0666 & ~mask);
  }
}

// What a save killed before its rename leaves is removed by the next save;
// nothing else near it is touched.
TEST(SettingsFileOnDisk, WhatAKilledSaveLeftIsRemovedByTheNextOne) {
  TempDir dir;
  Write(dir / "settings.ini", kOld);
  for (const char* name : {".settings.ini.Ab12Cd", ".settings.ini.zzzzzz", ".settings.ini.bak",
                           ".settings.ini.toolong", ".other.ini.Ab12Cd", "notes.txt"}) {
    Write(dir / name, "x");
  }
  EXPECT_TRUE(SaveVolume(dir / "settings.ini", "20"));
  EXPECT_EQ(Names(dir.path()),
            (std::set<std::string>{"settings.ini", ".settings.ini.lock", ".settings.ini.bak",
                                   ".settings.ini.toolong", ".other.ini.Ab12Cd", "notes.txt"}));
  // A save killed at any moment leaves the old file or the new one whole.
  for (int round = 0; round < 20; ++round) {
    const pid_t child = ::fork();
    if (child == 0) {
      for (int i = 0;; ++i) SaveVolume(dir / "settings.ini", std::to_string(i % 100));
    }
    ::usleep(static_cast<useconds_t>(2000 + round * 500));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    const std::string text = ReadFile(dir / "settings.ini");
    EXPECT_EQ(text.rfind("; mine\n[sound]\nvolume = ", 0), 0u) << text;
  }
  EXPECT_TRUE(SaveVolume(dir / "settings.ini", "20"));
  EXPECT_EQ(Names(dir.path()).count("settings.ini"), 1u);
  for (const std::string& name : Names(dir.path())) {
    EXPECT_FALSE(name.rfind(".settings.ini.", 0) == 0 && name.size() == 20) << name;
  }
}

// Windows saving at once each keep their change: every save reads the file
// as the last one left it. A save that finds the lock held a little too
// long says so rather than wait; asked again, it is made.
TEST(SettingsFileOnDisk, SavesAtOnceLoseNoChange) {
  TempDir dir;
  Write(dir / "settings.ini", kOld);
  constexpr int kWindows = 6, kSaves = 25;
  std::vector<pid_t> children;
  for (int w = 0; w < kWindows; ++w) {
    const pid_t child = ::fork();
    if (child == 0) {
      bool all = true;
      for (int i = 0; i < kSaves; ++i) {
        const std::string name = "w" + std::to_string(w) + "_" + std::to_string(i);
        const SettingChange change{"mine", name, "1"};
        std::string failure;
        do {
          failure = SaveSettings((dir / "settings.ini").string(), {&change, 1});
        } while (failure.starts_with("the settings cannot be saved now"));
        all = failure.empty() && all;
      }
      ::_exit(all ? 0 : 1);
    }
    children.push_back(child);
  }
  for (const pid_t child : children) {
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  const std::string text = ReadFile(dir / "settings.ini");
  for (int w = 0; w < kWindows; ++w) {
    for (int i = 0; i < kSaves; ++i) {
      const std::string line = "w" + std::to_string(w) + "_" + std::to_string(i) + " = 1\n";
      EXPECT_NE(text.find(line), std::string::npos) << line;
    }
  }
  EXPECT_EQ(text.rfind(kOld, 0), 0u);
}

// The save's lock is a file only the player may open: another user who may
// read the settings' folder (0755, as it is made) and holds a lock on it
// holds no save up. The player's own other window holding the lock past a
// few short tries, or a lock file that others may open, makes the save say
// so at once, the file as it was.
TEST(SettingsFileOnDisk, NoOneElseCanHoldASaveUp) {
  const fs::path lockName = ".settings.ini.lock";
  const struct {
    const char* name;
    // Holds up what it can, in a child that signals `ready` once it does.
    std::function<void(const fs::path& dir, int ready)> hold;
    std::string failure;  // "" when the save is made
  } cases[] = {
      {"another user holds the folder",
       [&](const fs::path& dir, int ready) {
         if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
           ::_exit(3);
         const int folder = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
         ::flock(folder, LOCK_EX);
         const int lock = ::open((dir / lockName).c_str(), O_RDONLY);
         if (lock >= 0) ::flock(lock, LOCK_EX);
         ::write(ready, lock >= 0 ? "opened" : "held", 6);
       },
       ""},
      {"the player's other window holds the lock",
       [&](const fs::path& dir, int ready) {
         ::flock(::open((dir / lockName).c_str(), O_RDONLY), LOCK_EX);
         ::write(ready, "held", 4);
       },
       "the settings cannot be saved now (another save holds its lock)"},
      {"a lock file that others may open",
       [&](const fs::path& dir, int ready) {
         ::chmod((dir / lockName).c_str(), 0644);
         ::write(ready, "held", 4);
       },
       "its lock file .settings.ini.lock is not one that only its owner may open"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (std::string(c.name).starts_with("another user") && ::geteuid() != 0) {
      std::printf("skipped: '%s' needs root to act as another user\n", c.name);
      continue;
    }
    TempDir dir;
    fs::permissions(dir.path(), fs::perms::owner_all | fs::perms::group_read |
                                    fs::perms::group_exec | fs::perms::others_read |
                                    fs::perms::others_exec);
    Write(dir / "settings.ini", kOld);
    ASSERT_TRUE(SaveVolume(dir / "settings.ini", "100"));  // makes the lock file
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t holder = ::fork();
    if (holder == 0) {
      c.hold(dir.path(), ready[1]);
      ::pause();
      ::_exit(0);
    }
    char said[8] = {};
    ASSERT_GT(::read(ready[0], said, sizeof said), 0);
    EXPECT_STREQ(said, "held");
    // The save in a child of its own, which an alarm ends if it waits.
    std::string failure = "the save waited";
    int answer[2];
    ASSERT_EQ(::pipe(answer), 0);
    const pid_t saver = ::fork();
    if (saver == 0) {
      ::alarm(10);
      const SettingChange change{"sound", "volume", "20"};
      ::testing::internal::CaptureStderr();
      const std::string why = SaveSettings((dir / "settings.ini").string(), {&change, 1});
      ::write(answer[1], why.data(), why.size());
      ::_exit(0);
    }
    ::close(answer[1]);
    int status = 0;
    ::waitpid(saver, &status, 0);
    if (WIFEXITED(status)) {
      char text[200] = {};
      const ssize_t got = ::read(answer[0], text, sizeof text - 1);
      failure.assign(text, got > 0 ? static_cast<std::size_t>(got) : 0);
    }
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    for (const int fd : {ready[0], ready[1], answer[0]}) ::close(fd);
    EXPECT_EQ(failure, c.failure);
    EXPECT_EQ(ReadFile(dir / "settings.ini"), c.failure.empty() ? kNew : kOld);
  }
}

// A disk that takes only part of a save (here a file size limit, which
// needs no root) fails it whole: a file replaced by a new one keeps the old
// one, and a file written in place (it has a second hard link) takes its
// new length first, so that not a byte of it changes.
TEST(SettingsFileOnDisk, AFullDiskLeavesTheFileAsItWas) {
  const std::string note(80, 'n');
  for (const bool linked : {false, true}) {
    SCOPED_TRACE(linked ? "written in place" : "replaced by a new file");
    TempDir dir;
    Write(dir / "settings.ini", kOld);
    if (linked) fs::create_hard_link(dir / "settings.ini", dir / "backup.ini");
    ASSERT_TRUE(SaveVolume(dir / "settings.ini", "100"));  // makes the lock file
    const std::set<std::string> before = Names(dir.path());
    const SettingChange change{"mine", "note", note};
    std::string failure;
    ::testing::internal::CaptureStderr();
    {
      const testing::FileSizeLimit full(kOld.size() + 20);
      failure = SaveSettings((dir / "settings.ini").string(), {&change, 1});
    }
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(failure, "File too large");
    EXPECT_EQ(ReadFile(dir / "settings.ini"), kOld);
    EXPECT_EQ(Names(dir.path()), before);
  }
}

// A file replaced by a new one keeps its extended attributes (a note of
// the player's, an access list, a security label).
TEST(SettingsFileOnDisk, ASaveKeepsTheFilesExtendedAttributes) {
  TempDir dir;
  Write(dir / "settings.ini", kOld);
  const std::string path = (dir / "settings.ini").string();
  if (::setxattr(path.c_str(), "user.beluna.note", "mine", 4, 0) != 0) {
    GTEST_SKIP() << "the temporary folder's file system keeps no user attributes: "
                 << std::strerror(errno);
  }
  const ino_t inode = Status(path).st_ino;
  EXPECT_TRUE(SaveVolume(path, "20"));
  EXPECT_EQ(ReadFile(path), kNew);
  EXPECT_NE(Status(path).st_ino, inode);  // a new file
  char value[16] = {};
  EXPECT_EQ(::getxattr(path.c_str(), "user.beluna.note", value, sizeof value), 4);
  EXPECT_STREQ(value, "mine");
}

// Near its 64 KiB limit a save of two entries is done whole or not at all,
// and says why.
TEST(SettingsFileOnDisk, TheSizeLimitIsSaidPlainly) {
  TempDir dir;
  std::string text = "[sound]\nvolume = 100\nmute = no\n";
  while (text.size() < 64 * 1024 - 8) text += ";\n";
  Write(dir / "settings.ini", text);
  const SettingChange changes[] = {{"sound", "volume", "90"}, {"window", "width", "800"}};
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(SaveSettings((dir / "settings.ini").string(), changes),
            "width = '800': the file would grow larger than 64 KiB, the most a settings file may "
            "be");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "beluna: cannot save [sound] volume and [window] width in " +
                (dir / "settings.ini").string() +
                ": width = '800': the file would grow larger than 64 KiB, the most a settings "
                "file may be\n");
  EXPECT_EQ(ReadFile(dir / "settings.ini"), text);
}

}  // namespace
}  // namespace beluna
