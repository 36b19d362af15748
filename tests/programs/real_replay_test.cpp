// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// beluna and beluna-emu, run headless with the same script and start time,
// must end the same way and write byte-identical shots: the loading bar, the
// intro fade, the menu and a game in play all rest on real arithmetic.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/replay_support.hpp"

namespace beluna {
namespace {

using testing::ReadFile;
using testing::RunHeadless;
using testing::TempDir;

// A run through the start-up, the menu and a short game, with a shot every
// 20 ticks.
std::string Script() {
  std::string script;
  for (int tick = 0; tick <= 1200; tick += 20) {
    script += std::to_string(tick) + " shot shot" + std::to_string(tick) + ".png\n";
  }
  script += "300 key space\n400 key enter\n";
  for (int tick = 420; tick < 1200; tick += 30) {
    script += std::to_string(tick) + (tick % 60 == 0 ? " key right\n" : " key space\n");
  }
  script += "1210 quit\n";
  return script;
}

TEST(RealReplay, BothProgramsWriteIdenticalShots) {
  for (const char* start : {"12:00:00", "23:59:58", "07:31:12"}) {
    TempDir hw;
    TempDir emu;
    const auto a = RunHeadless("beluna", Script(), {"--start", start, "--shots", hw.path()});
    const auto b = RunHeadless("beluna-emu", Script(), {"--start", start, "--shots", emu.path()});
    EXPECT_EQ(a.status, b.status) << start;
    EXPECT_EQ(a.output, b.output) << start;
    int shots = 0;
    for (int tick = 0; tick <= 1200; tick += 20) {
      const std::string name = "shot" + std::to_string(tick) + ".png";
      const bool inA = std::filesystem::exists(hw / name);
      ASSERT_EQ(inA, std::filesystem::exists(emu / name)) << start << " " << name;
      if (!inA) continue;
      ++shots;
      EXPECT_EQ(ReadFile(hw / name), ReadFile(emu / name)) << start << " " << name;
    }
    EXPECT_GT(shots, 0) << start;
  }
}

}  // namespace
}  // namespace beluna
