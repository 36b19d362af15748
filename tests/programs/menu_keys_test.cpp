// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The menu's keys: Up and Down move the cursor and stop silently at the
// ends, Esc ends the program from any item, Enter and Space pick, and every
// other key is taken and ignored.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/menu_replay_support.hpp"

namespace beluna::testing {
namespace {

// "T key NAME" lines, one key every `gap` ticks from `first`.
std::string Keys(int first, int gap, const std::vector<std::string>& names) {
  std::string lines;
  for (std::size_t i = 0; i < names.size(); ++i) {
    lines += std::to_string(first + gap * static_cast<int>(i)) + " key " + names[i] + "\n";
  }
  return lines;
}

std::string SkipIntro() {
  return "# leave the intro during its first fade step\n" + std::to_string(kSkipIntroTick) +
         " key space\n";
}

TEST(MenuKeys, CursorMovesAndStopsAtBothEnds) {
  // One key every 4 ticks from tick 10; a shot just before each next key.
  const std::vector<std::string> keys = {"up",   "down", "down", "down", "down",
                                         "down", "up",   "up",   "up",   "up"};
  const int expected[] = {1, 2, 3, 4, 4, 4, 3, 2, 1, 1};
  std::string script =
      SkipIntro() + "# up at the top, down to the end and past it, back up\n" + Keys(10, 4, keys);
  for (std::size_t i = 0; i < keys.size(); ++i) {
    script += std::to_string(AfterKey(10 + 4 * static_cast<int>(i))) + " shot after" +
              std::to_string(i) + ".png\n";
  }
  script += "60 quit\n";
  Replay replay(script);
  ASSERT_EQ(replay.Run().status, 0);
  for (std::size_t i = 0; i < keys.size(); ++i) {
    EXPECT_EQ(CursorItem(replay.ShotNamed("after" + std::to_string(i) + ".png")), expected[i])
        << "after key " << i << " (" << keys[i] << ")";
  }
}

// The screen and the sound of the menu after a run of keys, against the same
// run without the keys that should do nothing.
struct Outcome {
  Shot shot;
  std::string audio;
};

Outcome RunMenu(const std::string& keyLines) {
  Replay replay(SkipIntro() + keyLines + "60 shot end.png\n61 quit\n",
                {"--start", "12:00:00", "--audio", "{dir}/sound.wav"});
  EXPECT_EQ(replay.Run().status, 0);
  return {replay.ShotNamed("end.png"), ReadFile(replay.Path("sound.wav"))};
}

bool Silent(const std::string& wav) {
  // 16-bit samples after the 44-byte header.
  for (std::size_t i = 44; i + 1 < wav.size(); i += 2) {
    if (wav[i] != 0 || wav[i + 1] != 0) return false;
  }
  return true;
}

TEST(MenuKeys, MovesPlayTheCueAndTheEndsStaySilent) {
  const Outcome upAtTop = RunMenu("10 key up\n");
  ASSERT_GT(upAtTop.audio.size(), 44u);
  EXPECT_TRUE(Silent(upAtTop.audio)) << "Up on item 1 plays nothing";

  const Outcome down = RunMenu("10 key down\n");
  EXPECT_FALSE(Silent(down.audio)) << "Down plays the cursor cue";

  const Outcome toEnd = RunMenu(Keys(10, 3, {"down", "down", "down"}));
  const Outcome pastEnd = RunMenu(Keys(10, 3, {"down", "down", "down", "down"}));
  EXPECT_EQ(CursorItem(pastEnd.shot), 4);
  EXPECT_TRUE(SameScreen(toEnd.shot, pastEnd.shot));
  EXPECT_EQ(toEnd.audio, pastEnd.audio) << "Down on item 4 plays nothing";
}

TEST(MenuKeys, OtherKeysAreTakenAndIgnored) {
  const Outcome plain = RunMenu(Keys(10, 3, {"down", "down"}));
  const Outcome noisy = RunMenu(
      Keys(10, 3, {"down", "left", "right", "f10", "a", "A", "1", "2", "3", "x", "down", "left"}));
  // The two Downs of the noisy run come at ticks 10 and 40; the plain run
  // ends on item 3 too, and both screens and sounds agree once the
  // walking scene has gone on equally long.
  EXPECT_EQ(CursorItem(noisy.shot), 3);
  EXPECT_TRUE(SameScreen(plain.shot, noisy.shot));
}

TEST(MenuKeys, EscAndItemFourEndTheProgramAtOnce) {
  struct Case {
    const char* what;
    std::vector<std::string> keys;
  };
  const Case cases[] = {
      {"Esc on item 1", {"esc"}},
      {"Esc on item 3", {"down", "down", "esc"}},
      {"Esc on item 4", {"down", "down", "down", "esc"}},
      {"Enter on item 4", {"down", "down", "down", "enter"}},
      {"Space on item 4", {"down", "down", "down", "space"}},
  };
  for (const Case& c : cases) {
    const int last = 10 + 3 * static_cast<int>(c.keys.size() - 1);
    Replay replay(SkipIntro() + Keys(10, 3, c.keys) + "# the program has ended by now\n" +
                  std::to_string(last + 1) + " shot late.png\n");
    const RunResult result = replay.Run();
    EXPECT_EQ(result.status, 0) << c.what << ": " << result.errors;
    EXPECT_FALSE(replay.HasShot("late.png")) << c.what;
    EXPECT_EQ(result.output, "") << c.what;
  }
}

TEST(MenuKeys, BothPlayItemsStartAGameAndComeBackToAFreshMenu) {
  struct Case {
    const char* what;
    std::vector<std::string> keys;
  };
  const Case cases[] = {
      {"Enter on item 1", {"enter"}},
      {"Space on item 1", {"space"}},
      {"Enter on item 2", {"down", "enter"}},
      {"Space on item 2", {"down", "space"}},
  };
  for (const Case& c : cases) {
    const int pick = 10 + 3 * static_cast<int>(c.keys.size() - 1);
    Replay replay(SkipIntro() + "3 shot menu.png\n" + Keys(10, 3, c.keys) +
                  "# a moment of play, Esc, the end panel and Space\n" + std::to_string(pick + 5) +
                  " shot play.png\n" + std::to_string(pick + 10) + " key esc\n" +
                  std::to_string(pick + 14) + " shot panel.png\n" + std::to_string(pick + 20) +
                  " key space\n" + std::to_string(pick + 22) + " shot fresh.png\n" +
                  std::to_string(pick + 23) + " quit\n");
    ASSERT_EQ(replay.Run().status, 0) << c.what;
    const Shot play = replay.ShotNamed("play.png");
    // Play shows the status strip, whose top row is its colour 8 alone.
    EXPECT_EQ(CountNot(play, 0, 0, 319, 0, 8), 0) << c.what;
    EXPECT_EQ(CursorItem(play), 0) << c.what;
    // The end panel's box over the last frame of play.
    EXPECT_EQ(CountNot(replay.ShotNamed("panel.png"), 70, 60, 250, 60, 10), 0) << c.what;
    // Back in the menu: its first frame again, cursor on item 1, the
    // walking scene restarted.
    const Shot fresh = replay.ShotNamed("fresh.png");
    EXPECT_EQ(CursorItem(fresh), 1) << c.what;
    EXPECT_TRUE(SameScreen(fresh, replay.ShotNamed("menu.png"))) << c.what;
  }
}

// Full mana slots of the status strip: those that look like slot 0.
int FullManaSlots(const Shot& shot) {
  const Size mana = PictureSize("mana.pcx");
  auto same = [&](int slot) {
    for (int y = 3; y < 3 + mana.height; ++y) {
      for (int x = 0; x < mana.width; ++x) {
        if (shot.At(3 + slot * (mana.width + 2) + x, y) != shot.At(3 + x, y)) return false;
      }
    }
    return true;
  };
  int full = 0;
  for (int slot = 0; slot < 8; ++slot) full += same(slot);
  return full;
}

TEST(MenuKeys, ItemOneRefillsManaFasterThanItemTwo) {
  // Two fireballs at once bring mana down to 2; both modes refill one point
  // in frame 72, but only the quick mode (item 1) refills the next in frame
  // 120; the calm one waits until frame 144.
  struct Case {
    const char* what;
    std::vector<std::string> keys;
    int full;
  };
  const Case cases[] = {{"item 1", {"enter"}, 4}, {"item 2", {"down", "enter"}, 3}};
  for (const Case& c : cases) {
    const int start = 10 + 3 * static_cast<int>(c.keys.size() - 1);
    Replay replay(SkipIntro() + Keys(10, 3, c.keys) + "# two throws in frames 5 and 8\n" +
                  Keys(start + 4, 3, {"space", "space"}) + std::to_string(start + 40) +
                  " shot early.png\n" + std::to_string(start + 131) + " shot later.png\n" +
                  std::to_string(start + 132) + " quit\n");
    ASSERT_EQ(replay.Run().status, 0) << c.what;
    EXPECT_EQ(FullManaSlots(replay.ShotNamed("early.png")), 2) << c.what;
    EXPECT_EQ(FullManaSlots(replay.ShotNamed("later.png")), c.full) << c.what;
  }
}

}  // namespace
}  // namespace beluna::testing
