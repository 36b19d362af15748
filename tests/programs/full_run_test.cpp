// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The whole program as a player meets it: start-up and the intro, the menu,
// a game, the story pages, and the end by item 4, checked by shots at the
// moments that matter; and long runs of arbitrary keys that must always
// leave a way out and end with status 0.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "support/menu_replay_support.hpp"

namespace beluna::testing {
namespace {

const char* const kPlayedScript = R"(
# Start-up and the intro, left alone: the fade runs to tick 40, the pause
# to tick 76, then the prompt waits for a key.
20 shot fading.png
78 shot prompt.png
# Any key leaves the intro without reaching the menu.
80 key down
82 shot menu.png
# Down to item 2 and back up, then item 1 starts a game.
90 key down
94 key up
98 key enter
110 shot play.png
# Walk right, throw a fireball, hop to lane 1, pause with F10 and go on.
112 key right
120 key space
130 key 1
150 key f10
160 key a
# Esc leaves the game; the end panel swallows Enter and waits for Space.
170 key esc
175 shot panel.png
180 key enter
182 shot panel_still.png
185 key space
187 shot menu_again.png
# Item 3: the story pages from page 1, one page down, Esc back.
195 key down
198 key down
201 key enter
204 shot page1.png
206 key down
209 shot page2.png
212 key esc
215 shot menu_third.png
# Item 4 ends the program.
220 key down
223 key down
226 key down
229 key enter
# Never written: the program has ended.
240 shot never.png
)";

TEST(FullRun, FromStartUpToItemFour) {
  Replay replay(kPlayedScript);
  const RunResult result = replay.Run();
  ASSERT_EQ(result.status, 0) << result.errors;
  EXPECT_EQ(result.output, "");
  EXPECT_FALSE(replay.HasShot("never.png"));

  // The intro fills the screen with its picture, dimmed while it fades in;
  // the prompt appears in colour 19 only once the fade and pause are over.
  const Shot fading = replay.ShotNamed("fading.png");
  const Shot prompt = replay.ShotNamed("prompt.png");
  ASSERT_EQ(fading.palette.size(), 256u);
  ASSERT_EQ(prompt.palette.size(), 256u);
  int dimmer = 0;
  for (int reg = 20; reg < 256; ++reg) {
    for (int c = 0; c < 3; ++c) {
      EXPECT_LE(fading.palette[reg][c], prompt.palette[reg][c]) << "register " << reg;
      dimmer += fading.palette[reg][c] < prompt.palette[reg][c];
    }
  }
  EXPECT_GT(dimmer, 0);
  EXPECT_EQ(CountOf(fading, 180, 180, 319, 187, 19), 0);
  EXPECT_GT(CountOf(prompt, 180, 180, 319, 187, 19), 0);

  // The menu, with the game palette: the key that left the intro did not
  // move the cursor.
  const Shot menu = replay.ShotNamed("menu.png");
  ASSERT_EQ(menu.palette.size(), 256u);
  EXPECT_EQ(CursorItem(menu), 1);
  EXPECT_EQ(menu.palette[19], (std::array<std::uint8_t, 3>{255, 255, 255}));

  // A game: the status strip along the top, its top row colour 8 alone.
  EXPECT_EQ(CountNot(replay.ShotNamed("play.png"), 0, 0, 319, 0, 8), 0);

  // The end panel stays through Enter; Space brings back a fresh menu.
  const Shot panel = replay.ShotNamed("panel.png");
  EXPECT_EQ(CountNot(panel, 70, 60, 250, 60, 10), 0);
  EXPECT_TRUE(SameScreen(panel, replay.ShotNamed("panel_still.png")));
  EXPECT_TRUE(SameScreen(replay.ShotNamed("menu_again.png"), menu));

  // The story pages open at page 1 and Esc brings back a fresh menu.
  EXPECT_EQ(TextMismatches(replay.ShotNamed("page1.png"), 100, 20, TextLine(7) + "  1 / 5", 18, 10),
            0);
  EXPECT_EQ(TextMismatches(replay.ShotNamed("page2.png"), 100, 20, TextLine(7) + "  2 / 5", 18, 10),
            0);
  EXPECT_TRUE(SameScreen(replay.ShotNamed("menu_third.png"), menu));
}

TEST(FullRun, BothDeliverablesShowTheSameSession) {
  Replay hardware(kPlayedScript);
  Replay emulated(kPlayedScript);
  ASSERT_EQ(hardware.Run("beluna").status, 0);
  ASSERT_EQ(emulated.Run("beluna-emu").status, 0);
  for (const char* name : {"fading", "prompt", "menu", "play", "panel", "menu_again", "page1",
                           "page2", "menu_third"}) {
    const std::string file = std::string(name) + ".png";
    EXPECT_TRUE(SameScreen(hardware.ShotNamed(file), emulated.ShotNamed(file))) << name;
  }
}

TEST(FullRun, ArbitraryKeysNeverLeaveAScreenStuck) {
  // Keys of every kind at random moments, from the intro on, then Esc and
  // Space in turn, which leave any screen: a game (Esc), its end panel
  // (Space), the story pages (Esc) and the menu (Esc ends the program). The
  // random part holds no Esc and more Up than Down, so that most runs get far
  // before the menu's Esc or item 4 ends them.
  const char* const names[] = {"enter", "space", "up", "up", "up", "down", "left", "right",
                               "f10",   "1",     "2",  "3",  "a",  "Z",    "space"};
  constexpr int kRandomTicks = 1500;
  constexpr int kWayOutTicks = 600;
  for (unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
    std::mt19937 random(seed);
    std::string script = "# random keys\n";
    for (int tick = 1; tick < kRandomTicks; tick += 1 + static_cast<int>(random() % 4)) {
      script += std::to_string(tick) + " key " + names[random() % std::size(names)] + "\n";
    }
    script += "# the way out\n";
    for (int tick = kRandomTicks; tick < kRandomTicks + kWayOutTicks; tick += 3) {
      script += std::to_string(tick) + (tick % 2 ? " key esc\n" : " key space\n");
    }
    Replay replay(script, {"--start", "12:00:00", "--max-ticks",
                           std::to_string(kRandomTicks + kWayOutTicks + 100)});
    const RunResult result = replay.Run();
    EXPECT_EQ(result.status, 0) << "seed " << seed << ": " << result.errors << result.output;
  }
}

}  // namespace
}  // namespace beluna::testing
