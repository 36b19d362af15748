// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Start-up as a player meets it: headless replays of the built program on
// the project's data (the intro's fade, its prompt), and on damaged copies of
// the data directory (each ends with its report and exit status 1 and writes
// nothing).
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "support/replay_support.hpp"

namespace beluna::testing {
namespace {

namespace fs = std::filesystem;

// The intro picture's own colours, 6-bit, and the highest index its pixels use.
struct IntroPicture {
  std::vector<std::array<int, 3>> colours;
  int highest = -1;
};

IntroPicture ReadIntroPicture() {
  const std::string bytes = ReadFile(DataDir() / "intro.pcx");
  IntroPicture picture;
  if (bytes.size() < 128 + 768) return picture;
  const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(bytes[at]); };
  const int width = byte(8) + 256 * byte(9) + 1;
  const int height = byte(10) + 256 * byte(11) + 1;
  std::size_t at = 128;
  for (long left = static_cast<long>(width) * height; left > 0 && at < bytes.size() - 768;) {
    const int b = byte(at++);
    const int value = b >= 192 ? byte(at++) : b;
    picture.highest = std::max(picture.highest, value);
    left -= b >= 192 ? b - 192 : 1;
  }
  for (int j = 0; j <= picture.highest; ++j) {
    const std::size_t entry = bytes.size() - 768 + 3 * static_cast<std::size_t>(j);
    picture.colours.push_back({byte(entry) / 4, byte(entry + 1) / 4, byte(entry + 2) / 4});
  }
  return picture;
}

// A 6-bit component back from a shot's 8-bit palette entry.
int Component(const Shot& shot, int reg, int c) {
  return shot.palette[static_cast<std::size_t>(reg)][static_cast<std::size_t>(c)] >> 2;
}

class StartupReplay : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!fs::exists(DataDir() / "intro.pcx")) GTEST_SKIP() << "the data directory is not built";
  }
  TempDir shots;
};

// Shot T is taken as tick T begins: the fade step set at tick 4k shows from
// tick 4k + 1; the pause ends at tick 76 with the prompt.
TEST_F(StartupReplay, IntroFadesInAndPrompts) {
  const IntroPicture intro = ReadIntroPicture();
  ASSERT_GE(intro.highest, 0);
  ASSERT_LE(intro.highest, 235);
  std::string script;
  for (int tick : {1, 5, 21, 41, 76, 77})
    script += std::to_string(tick) + " shot " + std::to_string(tick) + ".png\n";
  script += "80 key space\n200 quit\n";
  const RunResult run = RunHeadless("beluna", script, {"--shots", shots.path().string()});
  ASSERT_EQ(run.status, 0) << run.output << run.errors;

  const Shot black = ReadShot(shots / "1.png");
  const int colours = intro.highest + 1;
  for (int step : {0, 1, 5, 10}) {
    SCOPED_TRACE(step);
    const Shot shot = ReadShot(shots / (std::to_string(step == 0 ? 1 : 4 * step + 1) + ".png"));
    const double factor = static_cast<double>(static_cast<float>(step) / 10.0f);
    for (int j = 0; j < colours; ++j) {
      for (int c = 0; c < 3; ++c) {
        const int full = intro.colours[static_cast<std::size_t>(j)][static_cast<std::size_t>(c)];
        ASSERT_EQ(Component(shot, 20 + j, c), static_cast<int>(std::nearbyint(full * factor)))
            << j << "," << c;
      }
    }
    // Registers past the picture's colours keep what they had.
    for (int reg = 20 + colours; reg < 256; ++reg)
      ASSERT_EQ(shot.palette[reg], black.palette[reg]) << reg;
    // The picture is on the screen from the start, shifted to register 20 up.
    for (std::uint8_t pixel : shot.pixels) ASSERT_TRUE(pixel >= 20 && pixel < 20 + colours);
  }
  // At the half step odd components go to the even neighbour: 1 to 0, 3 to 2, 5 to 2.
  const Shot half = ReadShot(shots / "21.png");
  int odd = 0;
  for (int j = 0; j < colours; ++j) {
    for (int c = 0; c < 3; ++c) {
      const int full = intro.colours[static_cast<std::size_t>(j)][static_cast<std::size_t>(c)];
      if (full % 2 == 1) {
        ++odd;
        EXPECT_EQ(Component(half, 20 + j, c) % 2, 0) << j << "," << c;
      }
    }
  }
  EXPECT_GT(odd, 0) << "the intro has no odd component to show the rounding";

  // The prompt goes over the picture at (180, 180), in colour 19, and nowhere else.
  const Shot before = ReadShot(shots / "76.png");
  const Shot prompt = ReadShot(shots / "77.png");
  EXPECT_EQ(before.pixels, ReadShot(shots / "41.png").pixels);
  int changed = 0;
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 320; ++x) {
      if (prompt.At(x, y) == before.At(x, y)) continue;
      ++changed;
      EXPECT_TRUE(x >= 180 && y >= 180 && y < 188) << x << "," << y;
      EXPECT_EQ(prompt.At(x, y), 19);
    }
  }
  EXPECT_GT(changed, 20);
}

std::string Lines(int count, const std::string& text) {
  std::string lines;
  for (int i = 1; i <= count; ++i) lines += text + " " + std::to_string(i) + "\r\n";
  return lines;
}

struct DamageCase {
  const char* name;
  void (*damage)(const GameFolder&);
  const char* report;  // the report line on standard output
  const char* file;    // named on standard error
};

TEST_F(StartupReplay, DamagedDataEndsWithItsReport) {
  const DamageCase cases[] = {
      {"missing text file", [](const GameFolder& game) { fs::remove(game.Data("sounds")); },
       "File not found in module BELUNA   at address ", "DATA\\sounds"},
      {"texts.dat of eleven lines",
       [](const GameFolder& game) { game.Write("texts.dat", Lines(11, "text")); },
       "Input past end of file in module BELUNA   at address ", "DATA\\texts.dat"},
      {"scene of 17 lines",
       [](const GameFolder& game) {
         std::string scene = "17\r\n";
         for (int i = 0; i < 17; ++i) scene += "line\r\n10," + std::to_string(20 + 8 * i) + "\r\n";
         game.Write("scene3.txt", scene);
       },
       " in module BELUNA   at address ", "DATA\\scene3.txt"},
      {"short scene",
       [](const GameFolder& game) { game.Write("scene2.txt", "3\r\nline\r\n10,20\r\n"); },
       "Input past end of file in module BELUNA   at address ", "DATA\\scene2.txt"},
      {"truncated picture",
       [](const GameFolder& game) { fs::resize_file(game.Data("heart.pcx"), 300); },
       " in module GRATOOLS at address ", "data\\heart.pcx"},
      {"missing picture", [](const GameFolder& game) { fs::remove(game.Data("sky2.pcx")); },
       " in module GRATOOLS at address ", "data\\sky2.pcx"},
  };
  for (const DamageCase& c : cases) {
    SCOPED_TRACE(c.name);
    GameFolder game;
    c.damage(game);
    const std::set<std::string> before = game.Listing();
    const RunResult run = game.Run();
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.output.rfind("\n", 0), 0u) << run.output;
    EXPECT_NE(run.output.find(c.report), std::string::npos) << run.output;
    EXPECT_NE(run.errors.find(c.file), std::string::npos) << run.errors;
    EXPECT_EQ(game.Listing(), before);
  }
}

// With show_log the loader's lines are drawn, and the intro covers them at
// once: they go to standard error too, in the order drawn, as does the
// report after the intro; a fatal error's report is not doubled there.
TEST_F(StartupReplay, TheLoaderLogIsOnStandardErrorToo) {
  GameFolder logged;
  logged.Write("options", "show_log\r\n");
  const RunResult run = logged.Run("1 key space\n3 key space\n5 key space\n60 quit\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.errors.rfind("beluna: Start loader\nbeluna: Load data\\gnd_mid.pcx\n", 0), 0u)
      << run.errors;
  for (const char* line : {"beluna: Direct load data\\intro.pcx\n", "beluna: Press any key\n"}) {
    EXPECT_NE(run.errors.find(line), std::string::npos) << line;
  }
  EXPECT_LT(run.errors.find("intro.pcx"), run.errors.find("Press any key"));

  GameFolder failing;
  failing.Write("options", "show_log\r\n");
  fs::remove(failing.Data("sky2.pcx"));
  const RunResult failed = failing.Run();
  EXPECT_EQ(failed.status, 1);
  EXPECT_NE(failed.errors.find("beluna: Load data\\sky1.pcx\n"), std::string::npos);
  EXPECT_EQ(failed.errors.find("in module"), std::string::npos) << failed.errors;
}

}  // namespace
}  // namespace beluna::testing
