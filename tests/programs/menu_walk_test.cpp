// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The title screen's walking scene, frame by frame: the heroine chasing one
// monster to the right, turning beyond x 350, running back chased by three,
// each walker drawn only while it lies in 0 .. 317 minus its frame width.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/menu_replay_support.hpp"

namespace beluna::testing {
namespace {

constexpr int kPeriod = 335;
constexpr int kLastFrame = 400;

struct Walk {
  int x;
  bool right;
};

// Frame n (from 1) draws the walk as the previous frames left it: +3 a frame
// from -150 up to 348, the turning frame 167 steps up and back down, then -3
// a frame down to -153, where frame 335 turns again.
Walk WalkAt(int n) {
  const int f = (n - 1) % kPeriod + 1;
  if (f <= 167) return {-150 + 3 * (f - 1), true};
  if (f <= 334) return {348 - 3 * (f - 168), false};
  return {-153, true};
}

struct Rect {
  int x;
  int width;
  int height;
};

// The walkers a frame should show, each tested on its own.
std::vector<Rect> VisibleWalkers(int n, Size hero, Size monster) {
  const Walk walk = WalkAt(n);
  std::vector<Rect> shown;
  auto place = [&](int x, Size size) {
    if (x >= 0 && x < 318 - size.width) shown.push_back({x, size.width, size.height});
  };
  place(walk.x, hero);
  for (int k = 0; k < (walk.right ? 1 : 3); ++k) place(walk.x + 80 + 40 * k, monster);
  return shown;
}

class MenuWalk : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string script = "# leave the intro during its first fade step\n" +
                         std::to_string(kSkipIntroTick) +
                         " key space\n# a shot of every menu frame\n";
    for (int n = 1; n <= kLastFrame; ++n) {
      script += std::to_string(FrameShot(n)) + " shot frame" + std::to_string(n) + ".png\n";
    }
    script += std::to_string(FrameShot(kLastFrame) + 1) + " quit\n";
    replay_ = new Replay(script);
    status_ = replay_->Run().status;
  }
  static void TearDownTestSuite() {
    delete replay_;
    replay_ = nullptr;
  }
  static Shot Frame(int n) { return replay_->ShotNamed("frame" + std::to_string(n) + ".png"); }

  static Replay* replay_;
  static int status_;
};

Replay* MenuWalk::replay_ = nullptr;
int MenuWalk::status_ = -1;

TEST_F(MenuWalk, ModelTurnsAtTheExpectedFrames) {
  // The model itself, against the figures of the scene: the heroine reaches
  // 348 in frame 167, draws 348 again while turning, and is back at -150
  // in frame 334; the whole scene repeats every 335 frames.
  EXPECT_EQ(WalkAt(1).x, -150);
  EXPECT_EQ(WalkAt(167).x, 348);
  EXPECT_TRUE(WalkAt(167).right);
  EXPECT_EQ(WalkAt(168).x, 348);
  EXPECT_FALSE(WalkAt(168).right);
  EXPECT_EQ(WalkAt(334).x, -150);
  EXPECT_EQ(WalkAt(335).x, -153);
  EXPECT_EQ(WalkAt(336).x, -150);
}

TEST_F(MenuWalk, EveryFrameShowsExactlyTheWalkersInRange) {
  ASSERT_EQ(status_, 0);
  const Size hero = PictureSize("bln_walk.pcx", 11);
  const Size monster = PictureSize("m_1.pcx", 6);
  for (int n = 1; n <= kLastFrame; ++n) {
    const Shot shot = Frame(n);
    ASSERT_FALSE(shot.pixels.empty()) << "frame " << n;
    const std::vector<Rect> walkers = VisibleWalkers(n, hero, monster);
    // Each walker that should show has pixels where it stands.
    for (const Rect& r : walkers) {
      EXPECT_GT(CountNot(shot, r.x, MenuRow(149 - r.height), r.x + r.width - 1, MenuRow(148), 0), 0)
          << "frame " << n << ": nothing drawn at x " << r.x;
    }
    // And nothing else draws in the scene's rows.
    int stray = 0;
    for (int y = WalkTop(); y <= WalkBottom(); ++y) {
      for (int x = 0; x < 320; ++x) {
        if (shot.At(x, y) == 0) continue;
        bool inside = false;
        for (const Rect& r : walkers) {
          inside = inside || (x >= r.x && x < r.x + r.width && y >= MenuRow(149 - r.height));
        }
        stray += !inside;
      }
    }
    EXPECT_EQ(stray, 0) << "frame " << n << " (walk x " << WalkAt(n).x << ")";
  }
}

TEST_F(MenuWalk, EntriesAndExitsHappenAtTheirFrames) {
  ASSERT_EQ(status_, 0);
  const Size hero = PictureSize("bln_walk.pcx", 11);
  const Size monster = PictureSize("m_1.pcx", 6);
  const int heroCols = hero.width - 1;
  struct Case {
    const char* what;
    int frame;
    int x1, x2;  // screen columns looked at
    bool drawn;
  };
  const Case cases[] = {
      {"monster not yet in at x -1", 24, 0, monster.width - 2, false},
      {"monster enters at x 2", 25, 2, 2 + monster.width - 1, true},
      {"heroine not yet in at x -3", 50, 0, heroCols, false},
      {"heroine enters at x 0", 51, 0, heroCols, true},
      {"one monster while walking right", 51, 80 + monster.width, 319, false},
      {"three monsters while walking left", 284, std::max(160, 120 + monster.width),
       160 + monster.width - 1, true},
      {"heroine back at x 0", 284, 0, heroCols, true},
      {"heroine gone at x -3", 285, 0, heroCols, false},
      {"heroine enters again after 335 frames", 51 + kPeriod, 0, heroCols, true},
      {"and not a frame before", 50 + kPeriod, 0, heroCols, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WalkPixels(Frame(c.frame), c.x1, c.x2) > 0, c.drawn) << c.what;
  }
}

TEST_F(MenuWalk, TurningFrameDrawsTheSamePlaceTwice) {
  ASSERT_EQ(status_, 0);
  // On the way back the heroine reappears at the first x below 318 minus
  // her width; with the double step of the turning frame that is the frame
  // counted from 348 in steps of 3, not from 351.
  const Size hero = PictureSize("bln_walk.pcx", 11);
  int n = 168;
  while (WalkAt(n).x >= 318 - hero.width) ++n;
  const int x = WalkAt(n).x;
  EXPECT_EQ(WalkPixels(Frame(n - 1), x, x + hero.width - 1), 0) << "frame " << n - 1;
  EXPECT_GT(WalkPixels(Frame(n), x, x + hero.width - 1), 0) << "frame " << n;
}

}  // namespace
}  // namespace beluna::testing
