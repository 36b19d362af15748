// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The story pages as a player meets them from menu item 3: page 1 first,
// Down and Up turning within 1 to 5 and refused at the ends, other keys
// ignored, Esc back to a fresh menu, and every page composed the same way
// each time it shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "support/menu_replay_support.hpp"

namespace beluna::testing {
namespace {

// Each key on the pages is followed two ticks later by a shot named after
// the page that should show then ("menu" once Esc has left them).
const char* const kScript = R"(
# Leave the intro, go down to item 3 and open the story pages.
1 key space
3 shot menu.png
10 key down
13 key down
16 key enter
18 shot p1.png
# Down to page 5; Down there is refused, F10 ignored.
20 key down
22 shot p2.png
24 key down
26 shot p3.png
28 key down
30 shot p4.png
32 key down
34 shot p5.png
36 key down
38 shot p5_down.png
40 key f10
42 shot p5_f10.png
# Back up to page 1; Up there is refused.
44 key up
46 shot p4_up.png
48 key up
50 shot p3_up.png
52 key up
54 shot p2_up.png
56 key up
58 shot p1_up.png
60 key up
62 shot p1_refused.png
# Keys of the menu and of play do nothing here.
64 key left
66 key right
68 key enter
70 key space
72 key a
74 key 2
76 shot p1_ignored.png
# Esc goes back to a fresh menu.
80 key esc
82 shot menu_after.png
# Opened again, the pages start at page 1.
90 key down
93 key down
96 key enter
98 shot p1_again.png
99 quit
)";

// Shots that must show the same screen as an earlier one.
struct Same {
  const char* shot;
  const char* as;
};
const Same kSameAs[] = {
    {"p5_down", "p5"},  {"p5_f10", "p5"},       {"p4_up", "p4"},      {"p3_up", "p3"},
    {"p2_up", "p2"},    {"p1_up", "p1"},        {"p1_refused", "p1"}, {"p1_ignored", "p1"},
    {"p1_again", "p1"}, {"menu_after", "menu"},
};

class StoryPages : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    replay_ = new Replay(kScript);
    status_ = replay_->Run().status;
  }
  static void TearDownTestSuite() {
    delete replay_;
    replay_ = nullptr;
  }
  static Shot Named(const std::string& name) { return replay_->ShotNamed(name + ".png"); }
  static Shot Page(int page) { return Named("p" + std::to_string(page)); }

  static Replay* replay_;
  static int status_;
};

Replay* StoryPages::replay_ = nullptr;
int StoryPages::status_ = -1;

TEST_F(StoryPages, EveryPageHasItsFrameRulesCaptionAndHelpLine) {
  ASSERT_EQ(status_, 0);
  for (int page = 1; page <= 5; ++page) {
    const Shot shot = Page(page);
    ASSERT_FALSE(shot.pixels.empty()) << "page " << page;
    // Frame and rules, where scene text (colour 19) does not cross them.
    auto off = [&](int x1, int y1, int x2, int y2, std::uint8_t colour) {
      return CountPixels(shot, x1, y1, x2, y2,
                         [colour](std::uint8_t v) { return v != colour && v != 19; });
    };
    EXPECT_EQ(off(10, 10, 310, 10, 10), 0) << "box top, page " << page;
    EXPECT_EQ(off(13, 13, 307, 13, 13), 0) << "middle ring, page " << page;
    EXPECT_EQ(off(310, 10, 310, 190, 10), 0) << "box right, page " << page;
    EXPECT_EQ(off(10, 190, 310, 190, 10), 0) << "box bottom, page " << page;
    EXPECT_EQ(off(20, 32, 300, 32, 18), 0) << "upper rule, page " << page;
    EXPECT_EQ(off(20, 167, 300, 167, 18), 0) << "lower rule, page " << page;
    // "<caption>  2 / 5": the numbers in the game's form, one blank before.
    const std::string caption = TextLine(7) + "  " + std::to_string(page) + " / 5";
    EXPECT_EQ(TextMismatches(shot, 100, 20, caption, 18, 10), 0) << caption;
    EXPECT_EQ(TextMismatches(shot, 30, 173, TextLine(8), 18, 10), 0) << "help, page " << page;
    // The page is 195 rows high; below it the cleared screen shows.
    EXPECT_EQ(CountNot(shot, 0, 195, 319, 199, 0), 0) << "page " << page;
  }
}

// A scene file: the count, then each line followed by "x,y".
struct SceneLineText {
  std::string text;
  int x = 0;
  int y = 0;
};
std::vector<SceneLineText> ReadScene(int page) {
  std::ifstream in(DataDir() / ("scene" + std::to_string(page) + ".txt"), std::ios::binary);
  auto next = [&in] {
    std::string line;
    std::getline(in, line);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
  };
  std::vector<SceneLineText> lines(std::stoi(next()));
  for (SceneLineText& line : lines) {
    line.text = next().substr(0, 40);
    line.text.resize(40, ' ');
    const std::string position = next();
    line.x = std::stoi(position);
    line.y = std::stoi(position.substr(position.find(',') + 1));
  }
  return lines;
}

TEST_F(StoryPages, SceneLinesShowAtTheirPlaces) {
  ASSERT_EQ(status_, 0);
  const std::string font = ReadFile(DataDir() / "font.8x8");
  ASSERT_EQ(font.size(), 2048u);
  for (int page = 1; page <= 5; ++page) {
    const Shot shot = Page(page);
    for (const SceneLineText& line : ReadScene(page)) {
      // Every stroke of the 40-character field that lies on the page is in
      // colour 19, unless one of the page's pictures covers it.
      int missing = 0;
      for (int i = 0; i < 40; ++i) {
        const int code = static_cast<std::uint8_t>(line.text[i]);
        for (int row = 0; row < 8; ++row) {
          for (int b = 0; b < 8; ++b) {
            const int x = line.x + 8 * i + b, y = line.y + row;
            if (x < 0 || x > 319 || y < 0 || y > 194) continue;
            if ((font[8 * code + row] >> b & 1) && shot.At(x, y) != 19 && shot.At(x, y) < 20) {
              ++missing;
            }
          }
        }
      }
      EXPECT_EQ(missing, 0) << "page " << page << ": \"" << line.text << "\"";
    }
  }
}

TEST_F(StoryPages, TurningRefusingIgnoringAndLeaving) {
  ASSERT_EQ(status_, 0);
  for (int a = 1; a <= 5; ++a) {
    for (int b = a + 1; b <= 5; ++b) {
      EXPECT_FALSE(SameScreen(Page(a), Page(b))) << "pages " << a << " and " << b;
    }
  }
  // Every page is composed afresh the same way each time it shows, and Esc
  // brings back the menu's first frame with item 1 highlighted.
  for (const Same& same : kSameAs) {
    EXPECT_TRUE(SameScreen(Named(same.shot), Named(same.as))) << same.shot << " vs " << same.as;
  }
  EXPECT_EQ(CursorItem(Named("menu_after")), 1);
}

// Keys typed on page 1 in one tick act in that tick, one after the other:
// the loop waits for the next tick only when no key is left, so a page
// turn typed behind ignored or refused keys shows in the next frame as it
// would alone.
TEST_F(StoryPages, KeysTypedInOneTickActInThatTick) {
  struct Row {
    const char* keys;  // typed at tick 20, on page 1
    int page;          // the page the shot at tick 21 shows
  };
  const Row rows[] = {
      {"down", 2},
      {"a down", 2},
      {"left right enter space down", 2},
      {"up down", 2},
      {"up", 1},
      {"f10 a", 1},
      {"down down", 3},
      {"a down x down", 3},
  };
  for (const Row& row : rows) {
    std::string script = "1 key space\n10 key down\n13 key down\n16 key enter\n";
    std::string keys = row.keys;
    for (std::size_t begin = 0; begin < keys.size();) {
      const std::size_t end = std::min(keys.find(' ', begin), keys.size());
      script += "20 key " + keys.substr(begin, end - begin) + "\n";
      begin = end + 1;
    }
    script += "21 shot after.png\n22 quit\n";
    Replay replay(script);
    ASSERT_EQ(replay.Run().status, 0) << row.keys;
    EXPECT_TRUE(SameScreen(replay.ShotNamed("after.png"), Page(row.page)))
        << "keys '" << row.keys << "' should show page " << row.page;
  }
}

TEST(StoryPageThree, MonstersAlwaysShowTheirFirstFrame) {
  // Two ways to page 3: straight from the start, and after a game and some
  // menu frames have moved every monster strip on.
  Replay direct(
      "1 key space\n"
      "# item 3, then down to page 3\n"
      "10 key down\n13 key down\n16 key enter\n20 key down\n24 key down\n"
      "26 shot page3.png\n27 quit\n");
  Replay later(
      "1 key space\n"
      "# a game of 80 frames, left with Esc and Space\n"
      "10 key enter\n90 key esc\n100 key space\n"
      "# 23 menu frames, then item 3 and down to page 3\n"
      "120 key down\n123 key down\n126 key enter\n130 key down\n134 key down\n"
      "136 shot page3.png\n137 quit\n");
  ASSERT_EQ(direct.Run().status, 0);
  ASSERT_EQ(later.Run().status, 0);
  EXPECT_TRUE(SameScreen(direct.ShotNamed("page3.png"), later.ShotNamed("page3.png")));
}

}  // namespace
}  // namespace beluna::testing
