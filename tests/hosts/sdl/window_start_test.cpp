// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Starting the game in a window where nothing would show it: without a
// display the program ends at once rather than run unseen for ever.
#include <gtest/gtest.h>

#include <string>

#include "hosts/sdl/display_check.hpp"
#include "support/replay_support.hpp"

namespace beluna {
namespace {

TEST(DisplayCheck, AWindowNeedsADisplayUnlessADriverIsChosen) {
  const struct {
    const char* requested;
    const char* display;
    const char* wayland;
    bool lacks;
  } before[] = {
      {"", "", "", true},       {"", ":0", "", false},        {"", "", "wayland-0", false},
      {"dummy", "", "", false}, {"offscreen", "", "", false}, {"kmsdrm", "", "", false},
  };
  for (const auto& c : before) {
    EXPECT_EQ(LacksDisplay(c.requested, c.display, c.wayland), c.lacks)
        << c.requested << "|" << c.display << "|" << c.wayland;
  }
  const struct {
    const char* requested;
    const char* current;
    bool nothing;
  } after[] = {
      {"", "x11", false},
      {"", "wayland", false},
      {"", "offscreen", true},
      {"", "dummy", true},
      {"offscreen", "offscreen", false},
      {"dummy", "dummy", false},
  };
  for (const auto& c : after) {
    EXPECT_EQ(ShowsNothing(c.requested, c.current), c.nothing) << c.requested << "|" << c.current;
  }
}

class NoDisplay : public testing::ProgramTest {};

TEST_F(NoDisplay, TheGameEndsAtOnce) {
  for (const char* program : {"beluna", "beluna-emu"}) {
    const testing::RunResult run =
        testing::RunCommand({testing::ProgramPath(program).string()}, {"PATH=/usr/bin:/bin"});
    EXPECT_EQ(run.status, 1) << program;
    EXPECT_EQ(run.errors, "beluna: cannot open the game window: no display\n") << program;
  }
}

}  // namespace
}  // namespace beluna
