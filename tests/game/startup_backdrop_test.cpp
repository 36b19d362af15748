// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The level backdrop built in-process from fixture tiles of known sizes and
// colours, read back from the Backdrop block.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "game/backdrop.hpp"
#include "game/globals.hpp"
#include "gfx/image_block.hpp"
#include "gfx/pcx.hpp"
#include "gfx/sprite_bank.hpp"
#include "platform/display/text_console.hpp"
#include "platform/files/files.hpp"
#include "platform/services/machine.hpp"
#include "platform/services/services.hpp"
#include "support/game_state.hpp"
#include "support/replay_support.hpp"
#include "support/startup_fixtures.hpp"

namespace beluna {
namespace {

using testing::Packed;
using testing::Rgb;

class Backdrops : public testing::GameStateTest {
 protected:
  void SetUp() override {
    GameStateTest::SetUp();
    testing::FillFontWithPatterns();
    testing::WriteBackdropPictures(files);
    CreateBlock(Backdrop, kFieldWidth, kFieldHeight, 8);
  }
  int At(int x, int y) const { return Pixels(ConstBlock(Backdrop))[y * kFieldWidth + x]; }
  // The colour a Backdrop pixel shows, as a packed 6-bit colour.
  std::int32_t ColourAt(int x, int y) const { return SharedColour(At(x, y)); }
  testing::FileFixture files;
};

TEST_F(Backdrops, SkyBandsFromTheMiddleLaneUp) {
  BuildBackdrop();
  // Column 10 carries no sky picture and no platform.
  const int firstRow[9] = {0, 92, 78, 64, 50, 36, 22, 8, 0};
  const int lastRow[9] = {0, 101, 91, 77, 63, 49, 35, 21, 7};  // cave ground from row 102
  for (int colour = 1; colour <= 8; ++colour) {
    for (int y = firstRow[colour]; y <= lastRow[colour]; ++y) EXPECT_EQ(At(10, y), colour) << y;
  }
  // A sky picture's transparent corner shows the band behind it.
  EXPECT_EQ(At(40, 15), 7);
  EXPECT_EQ(ColourAt(41, 15), Packed(testing::kSky1Colour));
  EXPECT_EQ(ColourAt(49, 20), Packed(testing::kSky1Colour));
  EXPECT_EQ(At(50, 20), 7);
  EXPECT_EQ(ColourAt(139, 6), Packed(testing::kSky2Colour));
  EXPECT_EQ(ColourAt(269, 23), Packed(testing::kSky4Colour));
  EXPECT_EQ(At(270, 23), 6);
}

TEST_F(Backdrops, TilesAtTheirPlaces) {
  BuildBackdrop();
  const std::int32_t caveBack = Packed(testing::kCaveBackColour);
  const std::int32_t caveTop = Packed(testing::kGroundCaveTop);
  const std::int32_t caveBottom = Packed(testing::kGroundCaveBottom);

  // Upper platform at row 42: left end at 24, six middles from 40, right end at 280.
  EXPECT_EQ(At(23, 43), 5);
  EXPECT_EQ(ColourAt(25, 43), Packed(testing::kGroundLeftColour));
  EXPECT_EQ(ColourAt(39, 45), Packed(testing::kGroundLeftColour));
  EXPECT_EQ(ColourAt(41, 42), Packed(testing::kGroundMidColour));
  EXPECT_EQ(ColourAt(279, 45), Packed(testing::kGroundMidColour));
  EXPECT_EQ(ColourAt(295, 45), Packed(testing::kGroundRightColour));
  EXPECT_EQ(At(296, 43), 5);
  EXPECT_EQ(At(100, 46), 5);

  // Middle ground: the copy at row 102 drawn over the copy at row 107, so
  // rows 107 to 109 show the upper copy's bottom rows.
  EXPECT_EQ(ColourAt(10, 102), caveTop);
  EXPECT_EQ(ColourAt(10, 106), caveTop);
  EXPECT_EQ(ColourAt(10, 107), caveBottom);
  EXPECT_EQ(ColourAt(10, 109), caveBottom);
  EXPECT_EQ(ColourAt(10, 110), caveTop);
  EXPECT_EQ(ColourAt(10, 111), caveTop);
  EXPECT_EQ(ColourAt(319, 114), caveBottom);
  // No tile covers rows 115 to 117: the fill colour stays.
  for (int y = 115; y <= 117; ++y) EXPECT_EQ(At(10, y), 8) << y;

  // Cave background: 8 columns of 7 tiles from row 118, two rows of overlap,
  // so only the top row's transparent corners show the fill.
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(At(40 * i, 118), 8) << i;
    EXPECT_EQ(ColourAt(40 * i + 1, 118), caveBack) << i;
    EXPECT_EQ(ColourAt(40 * i, 126), caveBack) << i;
  }
  EXPECT_EQ(ColourAt(5, 169), caveBack);
  // Bottom ground at row 170 over the last cave tiles, to the block's end.
  EXPECT_EQ(ColourAt(5, 170), Packed(testing::kGroundStoneColour));
  EXPECT_EQ(ColourAt(319, 175), Packed(testing::kGroundStoneColour));
  EXPECT_EQ(At(0, 170), At(0, 169));  // the stone's corner shows what lies behind
  EXPECT_EQ(At(10, 176), 8);
}

TEST_F(Backdrops, NinePicturesInOrderWithTheFirstNineBarSteps) {
  GameText[1] = "Loading";
  BuildBackdrop();
  EXPECT_EQ(GroundMid.firstElement, 2);
  EXPECT_GT(GroundLeft.firstElement, GroundMid.firstElement);
  EXPECT_GT(GroundRight.firstElement, GroundLeft.firstElement);
  EXPECT_GT(GroundCave.firstElement, GroundRight.firstElement);
  EXPECT_GT(GroundStone.firstElement, GroundCave.firstElement);
  EXPECT_EQ(GroundCave.width, 40);
  EXPECT_EQ(GroundCave.height, 8);
  // The cave background and the three sky pictures follow the stone.
  const std::int32_t afterStone = GroundStone.firstElement + 40 * 6 / 2 + 3;
  const std::int32_t nextFree = SpriteBank[0] * 256 + SpriteBank[1];
  EXPECT_EQ(nextFree, afterStone + (40 * 10 / 2 + 3) + (10 * 6 / 2 + 3) + (20 * 5 / 2 + 3) +
                          (30 * 4 / 2 + 3));
  // The last bar drawn is the ninth step: 27 %, 71 pixels.
  const std::uint8_t* row = Pixels(ConstBlock(ComposeBuffer)) + 20 * 320;
  EXPECT_EQ(SizeOf(ConstBlock(ComposeBuffer)).height, 30);
  EXPECT_EQ(row[27 + 70], 8);
  EXPECT_NE(row[27 + 71], 8);
}

TEST_F(Backdrops, LoaderLogPrintsTheBankUsageOnceAndNoBar) {
  ShowLog = 1;
  BuildBackdrop();
  EXPECT_EQ(ComposeBuffer[0], 0);  // no bar drawn

  Screen expected{};
  expected.palette = TheScreen().palette;
  TextConsole console;
  console.Print(expected, "buf:" + BankUsage(SpriteBank, 32000));
  console.LineEnd(expected);
  EXPECT_EQ(TheScreen().pixels, expected.pixels);
}

// The project's own tiles: every opaque pixel of the tiles drawn last in
// their area shows at its place, and the sky rows show their band colours.
TEST(ProjectBackdrop, TilesAtTheirPlacesAndSkyRows) {
  if (!std::filesystem::exists(testing::DataDir() / "gnd_ston.pcx"))
    GTEST_SKIP() << "the data directory is not built";
  testing::ResetGameState();
  SetFileRoot(BELUNA_BINARY_DIR);
  CreateBlock(Backdrop, kFieldWidth, kFieldHeight, 8);
  BuildBackdrop();
  SetFilePlaces({});
  const std::uint8_t* backdrop = Pixels(ConstBlock(Backdrop));

  for (int y = 0; y <= 101; ++y) {
    const int band = y <= 7 ? 8 : 7 - (y - 8) / 14;
    // Left of the platform and of every sky picture, the band shows bare.
    EXPECT_EQ(std::count(backdrop + y * kFieldWidth, backdrop + y * kFieldWidth + 24, band), 24)
        << y;
  }

  auto expectTile = [&](const ImageRecord& image, int x, int y, const char* what) {
    const std::uint8_t* pixels =
        Pixels(ConstBlock(SpriteBank).subspan(static_cast<std::size_t>(image.firstElement)));
    int wrong = 0;
    for (int py = 0; py < image.height; ++py) {
      for (int px = 0; px < image.width; ++px) {
        const std::uint8_t pixel = pixels[py * image.width + px];
        if (pixel == kTransparent || x + px >= kFieldWidth || y + py >= kFieldHeight) continue;
        if (backdrop[(y + py) * kFieldWidth + x + px] != pixel) ++wrong;
      }
    }
    EXPECT_EQ(wrong, 0) << what << " at " << x << "," << y;
  };
  expectTile(GroundLeft, 24, 42, "gnd_left");
  for (int i = 0; i <= 5; ++i) expectTile(GroundMid, 40 + i * GroundMid.width, 42, "gnd_mid");
  expectTile(GroundRight, 280, 42, "gnd_rght");
  for (int i = 0; i <= 7; ++i) {
    expectTile(GroundCave, i * GroundCave.width, 102, "gnd_cave");
    expectTile(GroundStone, i * GroundStone.width, 170, "gnd_ston");
  }
}

}  // namespace
}  // namespace beluna
