// The story pages as a player meets them from menu item 3: page 1 first,
// Down and Up turning within 1 to 5 and refused at the ends, other keys
// ignored, Esc back to a fresh menu, and every page composed the same way
// each time it shows.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "menu_replay_support.hpp"

namespace beluna::testing {
namespace {

constexpr int kOpenTick = 16;  // Enter on item 3
constexpr int kGap = 4;

// The keys pressed on the pages, one every kGap ticks after the opening,
// and the page each should leave on the screen.
struct Step {
  const char* key;
  int page;  // 0: back in the menu
};
const Step kSteps[] = {
    {"down", 2}, {"down", 3}, {"down", 4}, {"down", 5}, {"down", 5}, {"f10", 5},
    {"up", 4},   {"up", 3},   {"up", 2},   {"up", 1},   {"up", 1},   {"left", 1},
    {"right", 1}, {"enter", 1}, {"space", 1}, {"a", 1},  {"2", 1},    {"esc", 0},
};
constexpr int kStepCount = sizeof kSteps / sizeof kSteps[0];

int StepTick(int i) { return kOpenTick + kGap * (i + 1); }

class StoryPages : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string script =
        "# leave the intro, go down to item 3 and open the story pages\n" +
        std::to_string(kSkipIntroTick) + " key space\n" + "3 shot {dir}/menu\n" +
        "10 key down\n13 key down\n" + std::to_string(kOpenTick) + " key enter\n" +
        std::to_string(kOpenTick + 2) + " shot {dir}/open\n" + "# turn, refuse and ignore\n";
    for (int i = 0; i < kStepCount; ++i) {
      script += std::to_string(StepTick(i)) + " key " + kSteps[i].key + "\n" +
                std::to_string(StepTick(i) + 2) + " shot {dir}/step" + std::to_string(i) + "\n";
    }
    const int back = StepTick(kStepCount - 1);
    script += "# open them again: page 1 once more\n" + std::to_string(back + 10) +
              " key down\n" + std::to_string(back + 13) + " key down\n" +
              std::to_string(back + 16) + " key enter\n" + std::to_string(back + 18) +
              " shot {dir}/reopen\n" + std::to_string(back + 19) + " quit\n";
    replay_ = new Replay(script);
    status_ = replay_->Run().status;
  }
  static void TearDownTestSuite() {
    delete replay_;
    replay_ = nullptr;
  }
  static Shot Step(int i) { return replay_->ShotNamed("step" + std::to_string(i)); }
  // The first shot of each page on the way down.
  static Shot Page(int page) { return page == 1 ? replay_->ShotNamed("open") : Step(page - 2); }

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
    const std::string caption =
        TextLine(7) + "  " + std::to_string(page) + " / 5";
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

TEST_F(StoryPages, TurningRefusingAndIgnoring) {
  ASSERT_EQ(status_, 0);
  for (int a = 1; a <= 5; ++a) {
    for (int b = a + 1; b <= 5; ++b) {
      EXPECT_FALSE(SameScreen(Page(a), Page(b))) << "pages " << a << " and " << b;
    }
  }
  // Each step leaves the page it names, composed as it was the first time.
  for (int i = 0; i < kStepCount - 1; ++i) {
    EXPECT_TRUE(SameScreen(Step(i), Page(kSteps[i].page)))
        << "after key " << i << " (" << kSteps[i].key << ") expected page " << kSteps[i].page;
  }
}

TEST_F(StoryPages, EscReturnsToAFreshMenuAndTheyReopenAtPageOne) {
  ASSERT_EQ(status_, 0);
  const Shot menu = Step(kStepCount - 1);
  EXPECT_EQ(CursorItem(menu), 1);
  EXPECT_TRUE(SameScreen(menu, replay_->ShotNamed("menu")));
  EXPECT_TRUE(SameScreen(replay_->ShotNamed("reopen"), Page(1)));
}

TEST(StoryPageThree, MonstersAlwaysShowTheirFirstFrame) {
  // Two ways to page 3: straight from the start, and after a game and some
  // menu frames have moved every monster strip on.
  Replay direct(
      "1 key space\n"
      "# item 3, then down to page 3\n"
      "10 key down\n13 key down\n16 key enter\n20 key down\n24 key down\n"
      "26 shot {dir}/page3\n27 quit\n");
  Replay later(
      "1 key space\n"
      "# a game of 80 frames, left with Esc and Space\n"
      "10 key enter\n90 key esc\n100 key space\n"
      "# 23 menu frames, then item 3 and down to page 3\n"
      "120 key down\n123 key down\n126 key enter\n130 key down\n134 key down\n"
      "136 shot {dir}/page3\n137 quit\n");
  ASSERT_EQ(direct.Run().status, 0);
  ASSERT_EQ(later.Run().status, 0);
  EXPECT_TRUE(SameScreen(direct.ShotNamed("page3"), later.ShotNamed("page3")));
}

}  // namespace
}  // namespace beluna::testing
