// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The data directory of a run: the program installed as a player has it
// (bin/beluna beside share/beluna/data) and started from a home folder that
// may hold strays. One data directory is chosen; every name is looked up
// there alone.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "support/replay_support.hpp"

namespace beluna::testing {
namespace {

namespace fs = std::filesystem;

class DataDirectory : public GameDataTest {};

// An installed game and a home folder to start it from.
struct Layout {
  TempDir top;
  fs::path program;
  fs::path installedData = top / "install/share/beluna/data";
  fs::path home = top / "home";

  Layout() {
    fs::create_directories(top / "install/bin");
    program = CopyProgram("beluna", top / "install/bin");
    fs::create_directories(installedData.parent_path());
    fs::copy(DataDir(), installedData, fs::copy_options::recursive);
    fs::create_directories(home);
  }
  // A copy of the game's data at `where`.
  void CopyData(const fs::path& where) const {
    fs::create_directories(where.parent_path());
    fs::copy(DataDir(), where, fs::copy_options::recursive);
  }
  void Write(const fs::path& path, const std::string& bytes = "x") const {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
  }
  void Fifo(const fs::path& path) const {
    fs::remove(path);
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
  }
  RunResult Run(const std::vector<std::string>& args = {}) const {
    return RunHeadless(program.string(), "5 quit\n", args, home);
  }
};

TEST_F(DataDirectory, OnePerRunChosenAtStart) {
  const struct {
    const char* name;
    std::function<void(const Layout&)> arrange;
    std::function<std::vector<std::string>(const Layout&)> args;
    int status;
    // Standard error, with {home}, {installed} and {top} for the layout's folders.
    std::string errors;
  } cases[] = {
      {"the installed data, from an empty home", [](const Layout&) {}, nullptr, 0, ""},
      {"a stray folder of another program",
       [](const Layout& l) { l.Write(l.home / "Data/Sounds/chime.wav"); }, nullptr, 0, ""},
      {"a foreign data folder with the game's file names but no options",
       [](const Layout& l) {
         l.Write(l.home / "data/sounds", "not a tune");
         l.Write(l.home / "data/texts.dat", "");
       },
       nullptr, 0, ""},
      // Under Wine the pipes of these two cases are a Linux program's, not
      // a Windows one's: skipped there.
      {"a data folder whose options is a pipe does not count",
       [](const Layout& l) {
         fs::create_directories(l.home / "data");
         l.Fifo(l.home / "data/options");
       },
       nullptr, 0, ""},
      {"a text file missing from the data in the working directory",
       [](const Layout& l) {
         l.CopyData(l.home / "DATA");
         fs::remove(l.home / "DATA/scene3.txt");
       },
       nullptr, 1, "beluna: DATA\\scene3.txt: not found in {home}/DATA\n"},
      {"a picture missing from the data in the working directory",
       [](const Layout& l) {
         l.CopyData(l.home / "data");
         fs::remove(l.home / "data/logo.pcx");
       },
       nullptr, 1, "beluna: data\\logo.pcx: not found\n"},
      {"a pipe named like a picture is refused, not waited on",
       [](const Layout& l) { l.Fifo(l.installedData / "logo.pcx"); }, nullptr, 1,
       "beluna: data\\logo.pcx: is not a plain file\n"},
      {"--data names the data directory outright",
       [](const Layout& l) {
         l.CopyData(l.home / "data");
         fs::remove(l.home / "data/logo.pcx");
         l.CopyData(l.top / "My Data");
       },
       [](const Layout& l) {
         return std::vector<std::string>{"--data", ProgramsName(l.top / "My Data")};
       },
       0, ""},
      {"--data to a folder that does not exist", [](const Layout&) {},
       [](const Layout& l) {
         return std::vector<std::string>{"--data", ProgramsName(l.top / "none")};
       },
       1, "beluna: DATA\\options: directory not found in {top}/none\n"},
      {"no data directory anywhere", [](const Layout& l) { fs::remove_all(l.installedData); },
       nullptr, 1,
       "beluna: DATA\\options: directory not found; no data directory in {home}/data, "
       "{top}/install/bin/data, {top}/install/share/beluna/data{installed}\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Layout layout;
    c.arrange(layout);
    if (WindowsPrograms() && std::string(c.name).find("pipe") != std::string::npos) continue;
    std::string errors = c.errors;
    // The Windows programs name the folders as Windows does, and search no
    // installed data directory.
    const std::string installed =
        WindowsPrograms() ? "" : ", " BELUNA_INSTALLED_DATA_PARENT "/data";
    for (const auto& [key, value] :
         {std::pair<std::string, std::string>{"{home}", ProgramsName(layout.home)},
          {"{top}", ProgramsName(layout.top.path())},
          {"{installed}", installed}}) {
      for (std::size_t at; (at = errors.find(key)) != std::string::npos;)
        errors.replace(at, key.size(), value);
    }
    if (WindowsPrograms()) std::replace(errors.begin(), errors.end(), '/', '\\');
    if (c.status == 1 && c.errors.find("no data directory") != std::string::npos &&
        fs::exists(fs::path(BELUNA_INSTALLED_DATA_PARENT) / "data")) {
      continue;  // the game is installed on this machine: its data is found there
    }
    const RunResult run = layout.Run(c.args ? c.args(layout) : std::vector<std::string>{});
    EXPECT_EQ(run.status, c.status) << run.output;
    EXPECT_EQ(run.errors, errors);
  }
}

}  // namespace
}  // namespace beluna::testing
