// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The player's folders: user-dirs.dirs read by the rules of its format
// (CRLF lines, escapes, $HOME, the last line of a name counting, malformed
// lines passed over), and on a POSIX system the settings' and pictures'
// places under every HOME and XDG_CONFIG_HOME (relative or unset ones name
// no place), with a user-dirs.dirs that is no plain file refused at once.
#include "hosts/os/places.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "hosts/os/user_dirs.hpp"
#include "support/replay_support.hpp"

namespace beluna {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using testing::TempDir;

TEST(UserDirs, ReadByTheRulesOfTheFormat) {
  const struct {
    const char* name;
    std::string text;
    std::string folder;
  } cases[] = {
      {"in the home folder", "XDG_PICTURES_DIR=\"$HOME/Pictures\"\n", "/home/ann/Pictures"},
      {"an absolute path", "XDG_PICTURES_DIR=\"/srv/pics\"\n", "/srv/pics"},
      {"the home folder itself", "XDG_PICTURES_DIR=\"$HOME\"\n", "/home/ann"},
      {"CRLF lines", "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\r\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\r\n",
       "/home/ann/Bilder"},
      {"the last line without a line end", "XDG_PICTURES_DIR=\"$HOME/Fotos\"", "/home/ann/Fotos"},
      {"escaped characters", "XDG_PICTURES_DIR=\"$HOME/my \\\"best\\\" \\\\ \\$pics\"\n",
       "/home/ann/my \"best\" \\ $pics"},
      {"blanks around the name and the =", "  XDG_PICTURES_DIR \t= \"$HOME/P\"  # mine\n",
       "/home/ann/P"},
      {"comments and other names", "# XDG_PICTURES_DIR=\"/no\"\nXDG_MUSIC_DIR=\"/music\"\n", ""},
      {"of two lines the last", "XDG_PICTURES_DIR=\"/first\"\nXDG_PICTURES_DIR=\"/second\"\n",
       "/second"},
      {"a malformed later line leaves the earlier",
       "XDG_PICTURES_DIR=\"/first\"\nXDG_PICTURES_DIR=\"relative\"\n", "/first"},
      {"a relative value", "XDG_PICTURES_DIR=\"Pictures\"\n", ""},
      {"another variable than $HOME", "XDG_PICTURES_DIR=\"$HOMEDIR/x\"\n", ""},
      {"no closing quote", "XDG_PICTURES_DIR=\"$HOME/Pictures\n", ""},
      {"no quotes", "XDG_PICTURES_DIR=$HOME/Pictures\n", ""},
      {"a longer name", "XDG_PICTURES_DIRS=\"/x\"\n", ""},
      {"a zero byte", "XDG_PICTURES_DIR=\"/x\0y\"\n"s, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(UserDirsFolder(c.text, "XDG_PICTURES_DIR", "/home/ann"), c.folder);
  }
  // Without a home folder, only an absolute path names one.
  EXPECT_EQ(UserDirsFolder("XDG_PICTURES_DIR=\"$HOME/Pictures\"\n", "XDG_PICTURES_DIR", ""), "");
  EXPECT_EQ(UserDirsFolder("XDG_PICTURES_DIR=\"/srv/p\"\n", "XDG_PICTURES_DIR", ""), "/srv/p");
}

// The environment variable `name` set to `value` (null: unset) while it
// lives.
class Variable {
 public:
  Variable(const char* name, const char* value) : name_(name) {
    if (const char* before = std::getenv(name)) before_ = before;
    if (value) {
      ::setenv(name, value, 1);
    } else {
      ::unsetenv(name);
    }
  }
  ~Variable() {
    if (before_) {
      ::setenv(name_, before_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> before_;
};

TEST(Places, ARelativeOrMissingHomeNamesNoPlace) {
  TempDir dir;
  const std::string home = dir.path().string();
  const struct {
    const char* xdg;  // null: unset
    const char* home;
    std::string settings;
    std::string pictures;
  } cases[] = {
      {nullptr, home.c_str(), home + "/.config/beluna/settings.ini", home + "/Pictures"},
      {"/xdg", home.c_str(), "/xdg/beluna/settings.ini", home + "/Pictures"},
      {"relative", home.c_str(), home + "/.config/beluna/settings.ini", home + "/Pictures"},
      {nullptr, "relative/home", "", ""},
      {nullptr, "", "", ""},
      {nullptr, nullptr, "", ""},
      {"/xdg", "relative/home", "/xdg/beluna/settings.ini", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("XDG_CONFIG_HOME=") + (c.xdg ? c.xdg : "(unset)") +
                 " HOME=" + (c.home ? c.home : "(unset)"));
    const Variable xdg("XDG_CONFIG_HOME", c.xdg);
    const Variable homeVariable("HOME", c.home);
    EXPECT_EQ(SettingsFilePlace().path, c.settings);
    EXPECT_EQ(PicturesFolder(), c.pictures);
  }
}

// The kept records and the best times go under XDG_STATE_HOME, by the rule
// of the settings' XDG_CONFIG_HOME.
TEST(Places, TheStateFolderFollowsXdgStateHome) {
  const struct {
    const char* xdg;  // null: unset
    const char* home;
    const char* state;
  } cases[] = {
      {nullptr, "/home/p", "/home/p/.local/state/beluna"},
      {"/xdg", "/home/p", "/xdg/beluna"},
      {"relative", "/home/p", "/home/p/.local/state/beluna"},
      {nullptr, "relative/home", ""},
      {nullptr, nullptr, ""},
      {"/xdg", nullptr, "/xdg/beluna"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("XDG_STATE_HOME=") + (c.xdg ? c.xdg : "(unset)") +
                 " HOME=" + (c.home ? c.home : "(unset)"));
    const Variable xdg("XDG_STATE_HOME", c.xdg);
    const Variable homeVariable("HOME", c.home);
    EXPECT_EQ(StateFolder(), c.state);
  }
}

// user-dirs.dirs is read as a bounded plain file, at once whatever stands
// there: a pipe (which would hold the screenshot key up for ever), a
// folder, a file too large; the folder it names is taken as it is.
TEST(Places, UserDirsIsABoundedPlainFile) {
  TempDir dir;
  const std::string home = dir.path().string();
  const fs::path file = dir / ".config/user-dirs.dirs";
  fs::create_directories(file.parent_path());
  const Variable xdg("XDG_CONFIG_HOME", nullptr);
  const Variable homeVariable("HOME", home.c_str());
  const struct {
    const char* name;
    void (*make)(const fs::path& file);
    std::string pictures;  // after home's
  } cases[] = {
      {"a plain file",
       [](const fs::path& f) { std::ofstream(f) << "XDG_PICTURES_DIR=\"$HOME/Bilder\"\r\n"; },
       "/Bilder"},
      {"a pipe", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }, "/Pictures"},
      {"a folder", [](const fs::path& f) { fs::create_directories(f); }, "/Pictures"},
      {"a file past its bound",
       [](const fs::path& f) {
         std::ofstream(f) << "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n"
                          << std::string(kUserDirsLimit, '#') << "\n";
       },
       "/Pictures"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(file);
    c.make(file);
    EXPECT_EQ(PicturesFolder(), home + c.pictures);
  }
}

}  // namespace
}  // namespace beluna
