// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The window's machine lives in a module that only window runs load: a
// headless run never loads SDL, and a program without its module says so.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "replay_support.hpp"

namespace beluna::testing {
namespace {

class WindowModule : public GameDataTest {};

TEST_F(WindowModule, AHeadlessRunLoadsNoSdl) {
  const TempDir work;
  std::ofstream(work / "quit.txt") << "1 quit\n";
  for (const char* program : {"beluna", "beluna-emu"}) {
    // The dynamic loader names on standard error every library it loads.
    const RunResult run = RunCommand({ProgramPath(program).string(), "--headless", "--script",
                                      (work / "quit.txt").string(), "--data", DataDir().string()},
                                     {"LD_DEBUG=files", "PATH=/usr/bin:/bin"});
    EXPECT_EQ(run.status, 0) << program;
    EXPECT_NE(run.errors.find("libpng"), std::string::npos) << program << ": " << run.errors;
    EXPECT_EQ(run.errors.find("SDL"), std::string::npos) << program << ": " << run.errors;
  }
}

TEST_F(WindowModule, AProgramWithoutItsModuleSaysSo) {
  const TempDir alone;
  for (const char* program : {"beluna", "beluna-emu"}) {
    std::filesystem::copy_file(ProgramPath(program), alone / program);
    const RunResult run = RunCommand({(alone / program).string(), "--data", DataDir().string()},
                                     {"DISPLAY=:0", "PATH=/usr/bin:/bin"});
    EXPECT_EQ(run.status, 1) << program;
    EXPECT_EQ(run.errors.rfind("beluna: cannot open the game window: the window module " +
                                   std::string(program) + "-window.so is missing from " +
                                   alone.path().string(),
                               0),
              0u)
        << run.errors;
  }
}

}  // namespace
}  // namespace beluna::testing
