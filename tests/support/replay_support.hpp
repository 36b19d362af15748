// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Running the built programs headless from a test, and reading their shots.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "support/temp_dir.hpp"

namespace beluna::testing {

// Tests of the built programs: they run from the hardware-float test binary
// only, since the programs are the same for both test binaries.
class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override;
};
// ... that also need the data directory the build compiled.
class GameDataTest : public ProgramTest {
 protected:
  void SetUp() override;
};

struct RunResult {
  int status = -1;
  std::string output;  // standard output
  std::string errors;  // standard error
};

// The built program ("beluna" or "beluna-emu") beside the test binaries;
// or, when BELUNA_TEST_WINDOWS_PROGRAMS names a folder of the Windows
// programs (tests/windows/run.sh), PROGRAM.exe there, run under Wine.
std::filesystem::path ProgramPath(const std::string& program);
bool WindowsPrograms();
// Copies the program (and, for Windows, the DLLs beside it) into `folder`;
// its path there.
std::filesystem::path CopyProgram(const std::string& program, const std::filesystem::path& folder);
// A path as the program names it in its reports: under Wine, Windows' name
// of it (Z:\...).
std::string ProgramsName(const std::filesystem::path& path);
// The data directory the build compiled.
std::filesystem::path DataDir();

// Runs `args` (the program first) in `workDir` (the build directory when
// empty) with `environment` (the test's own when empty), standard input
// from /dev/null, and waits for it.
RunResult RunCommand(const std::vector<std::string>& args,
                     const std::vector<std::string>& environment = {},
                     const std::filesystem::path& workDir = {});
// Runs `program --headless --script <script> extraArgs...` in `workDir`
// (the build directory when empty) and waits for it.
RunResult RunHeadless(const std::string& program, const std::string& script,
                      const std::vector<std::string>& extraArgs = {},
                      const std::filesystem::path& workDir = {});

// An 8-bit indexed PNG shot: the 320 x 200 pixel bytes and the 256 PLTE
// entries as 8-bit RGB.
struct Shot {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
  std::vector<std::array<std::uint8_t, 3>> palette;
  std::uint8_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};
// Reads a shot; fails the test (and returns an empty shot) when it cannot.
Shot ReadShot(const std::filesystem::path& path);

std::string ReadFile(const std::filesystem::path& path);

// A folder holding a copy of the program and of the data directory, as a
// player installs the game, so that no file can be found anywhere else;
// runs take it as their working directory.
class GameFolder {
 public:
  explicit GameFolder(const std::string& program = "beluna");
  const std::filesystem::path& path() const { return folder_.path(); }
  std::filesystem::path Data(const std::string& name) const;
  void Write(const std::string& name, const std::string& bytes) const;
  // Every file and folder under it, each with its size.
  std::set<std::string> Listing() const;
  RunResult Run(const std::string& script = "300 quit\n",
                const std::vector<std::string>& extraArgs = {}) const;

 private:
  TempDir folder_;
  std::string program_;
};

}  // namespace beluna::testing
