// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The title screen's first frame: the logo panel at (50, 3), the framed box,
// the cursor on item 1, the four captions, the two rows of ground tiles and
// an empty walking scene.
#include <gtest/gtest.h>

#include <string>

#include "support/menu_replay_support.hpp"

namespace beluna::testing {
namespace {

class MenuFirstFrame : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    replay_ = new Replay(
        "# leave the intro during its first fade step\n" + std::to_string(kSkipIntroTick) +
        " key space\n"
        "# the first frame of the menu, and the next\n" +
        std::to_string(FrameShot(1)) + " shot first.png\n" + std::to_string(FrameShot(2)) +
        " shot second.png\n" + std::to_string(FrameShot(2) + 1) + " quit\n");
    status_ = replay_->Run().status;
  }
  static void TearDownTestSuite() {
    delete replay_;
    replay_ = nullptr;
  }
  static Replay* replay_;
  static int status_;
};

Replay* MenuFirstFrame::replay_ = nullptr;
int MenuFirstFrame::status_ = -1;

TEST_F(MenuFirstFrame, LogoPanelSitsAtFiftyThree) {
  ASSERT_EQ(status_, 0);
  const Shot shot = replay_->ShotNamed("first.png");
  const Size logo = PictureSize("logo.pcx");
  ASSERT_LE(logo.width, 219);
  ASSERT_LE(logo.height, 40);
  // Above and beside the panel the cleared screen shows.
  EXPECT_EQ(CountNot(shot, 0, 0, 319, 2, 0), 0);
  EXPECT_EQ(CountNot(shot, 0, 3, 49, 39, 0), 0);
  EXPECT_EQ(CountNot(shot, 269, 3, 319, 39, 0), 0);
  // The logo is drawn opaque: every pixel of it is a picture colour; the
  // rest of the 219 x 40 panel is colour 0. Rows 37 to 39 of the panel lie
  // under the menu buffer.
  const int logoBottom = std::min(3 + logo.height - 1, 39);
  EXPECT_EQ(CountOf(shot, 50, 3, 50 + logo.width - 1, logoBottom, 0), 0);
  EXPECT_EQ(CountNot(shot, 50 + logo.width, 3, 268, 39, 0), 0);
  EXPECT_EQ(CountNot(shot, 50, 3 + logo.height, 268, 39, 0), 0);
}

TEST_F(MenuFirstFrame, FramedBoxRings) {
  ASSERT_EQ(status_, 0);
  const Shot shot = replay_->ShotNamed("first.png");
  // Ring i covers columns 80 + i to 260 - i and rows 2 + i to 88 - i of the
  // menu buffer, in colours 10, 11, 12, 13, 12, 11, 10 from the outside in.
  const int colours[7] = {10, 11, 12, 13, 12, 11, 10};
  for (int i = 0; i < 7; ++i) {
    const int x1 = 80 + i, x2 = 260 - i, y1 = MenuRow(2 + i), y2 = MenuRow(88 - i);
    EXPECT_EQ(CountNot(shot, x1, y1, x2, y1, colours[i]), 0) << "top of ring " << i;
    EXPECT_EQ(CountNot(shot, x1, y2, x2, y2, colours[i]), 0) << "bottom of ring " << i;
    EXPECT_EQ(CountNot(shot, x1, y1, x1, y2, colours[i]), 0) << "left of ring " << i;
    EXPECT_EQ(CountNot(shot, x2, y1, x2, y2, colours[i]), 0) << "right of ring " << i;
  }
  // Outside the box the menu buffer is colour 0 down to the walking scene.
  EXPECT_EQ(CountNot(shot, 0, MenuRow(0), 79, MenuRow(88), 0), 0);
  EXPECT_EQ(CountNot(shot, 261, MenuRow(0), 319, MenuRow(88), 0), 0);
  EXPECT_EQ(CountNot(shot, 80, MenuRow(0), 260, MenuRow(1), 0), 0);
}

TEST_F(MenuFirstFrame, CursorOnItemOneAndCaptions) {
  ASSERT_EQ(status_, 0);
  const Shot shot = replay_->ShotNamed("first.png");
  EXPECT_EQ(CursorItem(shot), 1);
  for (int item = 1; item <= 4; ++item) {
    const std::string caption = TextLine(8 + item);
    ASSERT_FALSE(caption.empty()) << "menu text " << item;
    EXPECT_EQ(TextMismatches(shot, 140, MenuRow(kMenuY[item] + 7), caption, 19, 10), 0)
        << "caption " << item << " \"" << caption << "\"";
  }
  // Apart from the cursor and the captions the box's interior is plain.
  const Size selector = PictureSize("selector.pcx");
  int other = 0;
  for (int y = MenuRow(9); y <= MenuRow(81); ++y) {
    for (int x = 87; x <= 253; ++x) {
      const bool cursor = x >= 105 && x < 105 + selector.width && y >= MenuRow(12) &&
                          y < MenuRow(12) + selector.height;
      other += !cursor && shot.At(x, y) != 10 && shot.At(x, y) != 19;
    }
  }
  EXPECT_EQ(other, 0);
}

TEST_F(MenuFirstFrame, TwoRowsOfGroundTiles) {
  ASSERT_EQ(status_, 0);
  const Shot shot = replay_->ShotNamed("first.png");
  const Size stone = PictureSize("gnd_ston.pcx");
  const Size cave = PictureSize("gnd_cave.pcx");
  ASSERT_EQ(stone.width * 8, 320);
  ASSERT_EQ(cave.width * 8, 320);
  // The stone row is opaque, edge to edge, along the bottom.
  EXPECT_EQ(CountOf(shot, 0, 200 - stone.height, 319, 199, 0), 0);
  // The cave row stands on row 158 of the menu buffer, two rows higher,
  // and every tile shows some of it.
  for (int i = 0; i < 8; ++i) {
    EXPECT_GT(CountNot(shot, i * 40, MenuRow(158 - cave.height), i * 40 + 39,
                       MenuRow(200 - 40 - stone.height - 1), 0),
              0)
        << "cave tile " << i;
  }
}

TEST_F(MenuFirstFrame, NoWalkersAndNoOverlayAtTheStart) {
  ASSERT_EQ(status_, 0);
  for (const char* name : {"first", "second"}) {
    const Shot shot = replay_->ShotNamed(std::string(name) + ".png");
    EXPECT_EQ(WalkPixels(shot, 0, 319), 0) << name;
    // The data's options leave the frame-rate overlay off.
    EXPECT_EQ(CountOf(shot, 0, MenuRow(0), 319, MenuRow(7), 19), 0) << name;
  }
}

}  // namespace
}  // namespace beluna::testing
