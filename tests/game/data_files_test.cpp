// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The data-file readers, the sprite picture list and the loading bar, run
// in-process against fixture files.
#include "game/data_files.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "game/framed_box.hpp"
#include "game/globals.hpp"
#include "gfx/font.hpp"
#include "gfx/image_block.hpp"
#include "gfx/palette.hpp"
#include "gfx/pcx.hpp"
#include "platform/files/files.hpp"
#include "platform/services/machine.hpp"
#include "platform/services/services.hpp"
#include "support/game_state.hpp"
#include "support/startup_fixtures.hpp"
#include "support/toolkit_support.hpp"

namespace beluna {
namespace {

using testing::ErrorOf;
using testing::FileFixture;

// Each test writes its own input through `files` and then calls the real loader, which finds it by
// its path under data/. The results land in the globals, so the checks read ShowLog, GameText,
// SceneText and the like rather than return values.
class DataFiles : public testing::GameStateTest {
 protected:
  FileFixture files;
};

// One options file and the two flags it must leave behind; `name` only labels a failing case.
struct OptionsCase {
  const char* name;
  const char* contents;
  int showLog;
  int showFps;
};

TEST_F(DataFiles, OptionWordsAndLayouts) {
  // Commas and CR LF pairs part the fields, and a field counts only when it is exactly one of the
  // two lower-case words. "show_log show_fps" is therefore a single field that matches neither,
  // and both flags stay 0; the same goes for words joined by a lone line feed.
  const OptionsCase cases[] = {
      {"empty file", "", 0, 0},
      {"one word a line", "show_log\r\nshow_fps\r\n", 1, 1},
      {"both on one line with a comma", "show_log,show_fps\r\n", 1, 1},
      {"capitals set nothing", "SHOW_LOG\r\nShow_Fps\r\n", 0, 0},
      {"repeated word", "show_fps\r\nshow_fps,show_fps\r\n", 0, 1},
      {"after other words", "fast,sound\r\nshow_log\r\n", 1, 0},
      {"blank-separated words are one field", "show_log show_fps\r\n", 0, 0},
      {"quoted word", "\"show_log\"\r\n", 1, 0},
      {"no final line end", "show_fps", 0, 1},
      {"line feeds alone join the words", "show_log\nshow_fps\n", 0, 0},
      {"end mark stops the file", "show_log\r\n\x1Ashow_fps\r\n", 1, 0},
  };
  for (const OptionsCase& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases run in one fixture, so a 1 left by the case before would hide a word that was not
    // recognised.
    ShowLog = 0;
    ShowFps = 1;  // the reader starts the frame-rate flag afresh
    files.Write("data/options", c.contents);
    LoadOptions();
    EXPECT_EQ(ShowLog, c.showLog);
    EXPECT_EQ(ShowFps, c.showFps);
  }
}

TEST_F(DataFiles, OptionsFailuresNameTheFile) {
  // With another file in data/, only the options file itself is absent, not its directory.
  files.Write("data/texts.dat", "");
  const auto missing = ErrorOf(LoadOptions);
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->number, 53);
  EXPECT_EQ(missing->module, Module::Beluna);
  EXPECT_NE(missing->cause.find("options"), std::string::npos);

  // Blanks after the last word still count as data, and no field is left.
  files.Write("data/options", "show_log\r\n   ");
  const auto trailing = ErrorOf(LoadOptions);
  ASSERT_TRUE(trailing);
  EXPECT_EQ(trailing->number, 62);
}

// The loader takes twelve lines: the first eight go to GameText 1 to 8, the next four to MenuText
// 1 to 4, and a thirteenth is ignored. Quotes, commas and leading or trailing blanks survive,
// because a line is not split into fields here.
TEST_F(DataFiles, TextTableKeepsWholeLines) {
  const std::vector<std::string> lines = {
      "Loading",        "Press any", "key, please",    "\"Well done!\"", "Lost, all lost",
      "  Left early  ", "Page",      "Esc, \"Enter\"", "Play",           "Practice",
      "Story",          "Quit",      "never read"};
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  // The short-table test below writes the same file in lower case; the loader has to find it under
  // either spelling.
  files.Write("DATA/TEXTS.DAT", text);
  LoadTexts();
  for (int i = 1; i <= 8; ++i) EXPECT_EQ(GameText[i], lines[i - 1]) << i;
  // MenuText[1] is the ninth line of the file, which is lines[8], hence the offset of 7.
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(MenuText[i], lines[i + 7]) << i;
}

TEST_F(DataFiles, ShortTextTableFailsNamingTheFile) {
  std::string text;
  for (int i = 1; i <= 11; ++i) text += "line " + std::to_string(i) + "\r\n";
  files.Write("data/texts.dat", text);
  const auto error = ErrorOf(LoadTexts);
  ASSERT_TRUE(error);
  EXPECT_EQ(error->number, 62);
  EXPECT_EQ(error->module, Module::Beluna);
  EXPECT_NE(error->cause.find("texts.dat"), std::string::npos);
  EXPECT_EQ(MenuText[3], "line 11");  // what was read stays read
}

TEST_F(DataFiles, SoundCuesPlayInTheBackground) {
  // Each record is a name and a tune. The name is dropped, "MB" is put before the tune, and the
  // record's position alone decides the cue number. Blanks around an unquoted field are trimmed,
  // while quotes keep a comma inside it, as in the fourth record.
  files.Write("data/sounds",
              "bonus,T200L16O4CEG\r\n"
              "fire,L32O5C\r\n"
              "menu , O3C \r\n"
              "\"hop, long\",\"L8O2C,D\"\r\n"
              "hit,L4O1C\r\n");
  LoadSounds();
  EXPECT_EQ(SoundCue[1], "MBT200L16O4CEG");
  EXPECT_EQ(SoundCue[2], "MBL32O5C");
  EXPECT_EQ(SoundCue[3], "MBO3C");
  EXPECT_EQ(SoundCue[4], "MBL8O2C,D");
  EXPECT_EQ(SoundCue[5], "MBL4O1C");

  // The fifth record has a name but no tune, so the ninth field is read and the tenth is missing.
  files.Write("data/sounds", "a,b\r\nc,d\r\ne,f\r\ng,h\r\ni\r\n");
  const auto error = ErrorOf(LoadSounds);
  ASSERT_TRUE(error);
  EXPECT_EQ(error->number, 62);
  EXPECT_NE(error->cause.find("sounds"), std::string::npos);
}

// Cuts first and pads second, so the result has exactly 40 characters for short and long input
// alike.
std::string Text40(const std::string& text) {
  std::string padded = text.substr(0, 40);
  padded.resize(40, ' ');
  return padded;
}

// Returns the whole stored field without trimming, so that padding blanks and untouched zero bytes
// can be told apart.
std::string StoredText(int record) {
  return std::string(SceneText[record].text.begin(), SceneText[record].text.end());
}

// A scene file holds a line count, then for each line its text and an "x,y" pair. Page p starts at
// record 16 * (p - 1), so page 2 fills records 16, 17 and 18 here, and the count goes into record
// 16. Text lines are kept whole, quotes and commas included; only the coordinate lines are split.
TEST_F(DataFiles, SceneLinesArePaddedOrCutToForty) {
  const std::string fifty(50, 'x');
  files.Write("data/scene2.txt",
              "3\r\n"
              "Once upon a time\r\n"
              "20,30\r\n" +
                  fifty + "\r\n" +
                  "-4 , 7 \r\n"
                  "a, \"quoted\", line\r\n"
                  "100,170\r\n");
  LoadScene("DATA\\scene2.txt", 2);
  EXPECT_EQ(SceneText[16].count, 3);
  EXPECT_EQ(StoredText(16), Text40("Once upon a time"));
  EXPECT_EQ(SceneText[16].x, 20);
  EXPECT_EQ(SceneText[16].y, 30);
  EXPECT_EQ(StoredText(17), fifty.substr(0, 40));
  EXPECT_EQ(SceneText[17].x, -4);
  EXPECT_EQ(SceneText[17].y, 7);
  EXPECT_EQ(StoredText(18), Text40("a, \"quoted\", line"));
  EXPECT_EQ(SceneText[18].y, 170);
  EXPECT_EQ(SceneText[19].count, 0);
  EXPECT_EQ(StoredText(0), std::string(40, '\0'));  // page 1 untouched
}

TEST_F(DataFiles, SceneWithNoLines) {
  // The marker shows that a count of 0 stores the count and leaves the page's first text as it
  // was.
  SceneText[32].text.fill('k');
  files.Write("data/scene3.txt", "0\r\n");
  LoadScene("DATA\\scene3.txt", 3);
  EXPECT_EQ(SceneText[32].count, 0);
  EXPECT_EQ(StoredText(32), std::string(40, 'k'));
}

// Line i gets y = i, so a record can be traced back to its place in the file.
std::string SceneOfLines(int count) {
  std::string text = std::to_string(count) + "\r\n";
  for (int i = 0; i < count; ++i)
    text += "line " + std::to_string(i) + "\r\n10," + std::to_string(i) + "\r\n";
  return text;
}

TEST_F(DataFiles, SixteenLinesFillTheLastPage) {
  // Page 5 covers records 64 to 79. Record 80 lies just past it and must keep its marker when all
  // sixteen lines are used.
  SceneText[80].text.fill('k');
  files.Write("data/scene5.txt", SceneOfLines(16));
  LoadScene("DATA\\scene5.txt", 5);
  EXPECT_EQ(SceneText[64].count, 16);
  EXPECT_EQ(StoredText(79), Text40("line 15"));
  EXPECT_EQ(SceneText[79].y, 15);
  EXPECT_EQ(StoredText(80), std::string(40, 'k'));
}

TEST_F(DataFiles, SceneOfMoreThanSixteenLinesIsRefused) {
  // Past page 1 lies the first record of page 2, past page 5 the record behind the last page; a
  // seventeenth line would spill into either.
  for (int page : {1, 5}) {
    SCOPED_TRACE(page);
    const int next = 16 * page;
    SceneText[next].text.fill('k');
    const std::string name = "scene" + std::to_string(page) + ".txt";
    files.Write("data/" + name, SceneOfLines(17));
    const auto error = ErrorOf([&] { LoadScene("DATA\\" + name, page); });
    // Closes whatever the refused load still has open before the next page is tried.
    CloseAllFiles();
    ASSERT_TRUE(error);
    EXPECT_EQ(error->module, Module::Beluna);
    EXPECT_NE(error->cause.find(name), std::string::npos);
    EXPECT_NE(error->cause.find("17"), std::string::npos) << error->cause;
    EXPECT_EQ(StoredText(next), std::string(40, 'k'));
    // A count still at 0 shows that the refusal comes before the page's count is stored.
    EXPECT_EQ(SceneText[16 * (page - 1)].count, 0);
  }
}

TEST_F(DataFiles, SceneShorterThanItsCountFails) {
  files.Write("data/scene1.txt", "2\r\nonly line\r\n1,2\r\n");
  const auto error = ErrorOf([] { LoadScene("DATA\\scene1.txt", 1); });
  ASSERT_TRUE(error);
  EXPECT_EQ(error->number, 62);
  EXPECT_NE(error->cause.find("scene1.txt"), std::string::npos);
}

// The loading bar as it should look: the framed box, a bar of `width`
// pixels and the caption.
std::vector<std::uint16_t> ExpectedBar(int width, const std::string& caption) {
  // This draws into the same ComposeBuffer that ShowProgress uses, so a caller must copy the shown
  // picture before calling it. The caption comes last because it lies over the bar.
  CreateBlock(ComposeBuffer, kScreenWidth, 30, 0);
  DrawFramedBox(20, 280, 0, 30);
  FillRect(ComposeBuffer, 27, 7, width, 16, 8);
  DrawText(ComposeBuffer, FontTable, 100, 10, caption, 19);
  return {ComposeBuffer.begin(), ComposeBuffer.begin() + ElementsFor(kScreenWidth, 30)};
}

TEST_F(DataFiles, ProgressBarWidthsAndPercentages) {
  const int percent[30] = {0,  3,  7,  10, 13, 17, 20, 23, 27, 30, 33, 37, 40, 43, 47,
                           50, 53, 57, 60, 63, 67, 70, 73, 77, 80, 83, 87, 90, 93, 97};
  // Both tables follow step / 30, rounded to the nearest whole number: of 100 for the percentage,
  // of 266 pixels for the width. Step 5 gives 16.7, so 17 %, and 44.3, so 44 pixels.
  const int width[30] = {0,   9,   18,  27,  35,  44,  53,  62,  71,  80,  89,  98,  106, 115, 124,
                         133, 142, 151, 160, 168, 177, 186, 195, 204, 213, 222, 231, 239, 248, 257};
  testing::FillFontWithPatterns();
  GameText[1] = "Loading";
  for (std::int16_t step = 0; step < 30; ++step) {
    SCOPED_TRACE(step);
    // ShowProgress advances its argument, so it gets a copy and the loop keeps its own count.
    std::int16_t counter = step;
    ShowProgress(counter);
    EXPECT_EQ(counter, step + 1);
    const std::vector<std::uint16_t> shown(ComposeBuffer.begin(),
                                           ComposeBuffer.begin() + ElementsFor(kScreenWidth, 30));
    // Row 20 lies below the caption: the bar ends exactly at its width.
    const std::uint8_t* row = Pixels(ConstBlock(ComposeBuffer)) + 20 * kScreenWidth;
    EXPECT_EQ(std::count(row + 27, row + 294, 8), width[step]);
    EXPECT_EQ(shown, ExpectedBar(width[step], "Loading " + std::to_string(percent[step]) + "%"));
    // On screen rows 50 to 79, whole.
    const Screen& screen = TheScreen();
    EXPECT_TRUE(std::equal(screen.pixels.begin() + 50 * kScreenWidth,
                           screen.pixels.begin() + 80 * kScreenWidth, Pixels(ConstBlock(shown))));
  }
}

TEST_F(DataFiles, ProgressDrawsNothingWithTheLoaderLog) {
  ShowLog = 1;
  // A small block with a known fill makes any write to the buffer visible in the comparison below.
  CreateBlock(ComposeBuffer, 16, 2, 77);
  const auto before = ComposeBuffer;
  std::int16_t counter = 5;
  ShowProgress(counter);
  EXPECT_EQ(counter, 5);
  EXPECT_EQ(ComposeBuffer, before);
  EXPECT_TRUE(std::all_of(TheScreen().pixels.begin(), TheScreen().pixels.end(),
                          [](auto p) { return p == 0; }));
}

TEST_F(DataFiles, SpritesLoadIntoTheirBanksAndRecords) {
  testing::WriteSpritePictures(files);
  for (int page = 1; page <= 5; ++page) {
    files.Write("data/scene" + std::to_string(page) + ".txt",
                "1\r\npage " + std::to_string(page) + "\r\n8,9\r\n");
  }
  GameText[1] = "Loading";
  // Loading appends to the banks, so both must be empty for the first pictures to start at element
  // 2.
  ResetBank(SpriteBank);
  ResetBank(MonsterBank);
  LoadSprites();

  // Monsters in the MonsterBank, in order, with their frames and rate.
  const int frames[6] = {0, 6, 6, 4, 5, 6};
  std::int32_t previous = 0;
  for (int k = 1; k <= 5; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(MonsterStrip[k].frameCount, frames[k]);
    EXPECT_EQ(MonsterStrip[k].rate, 9);
    // The fixture's monster pictures are 60 pixels wide: 4 frames give 15 pixels each, 5 give 12
    // and 6 give 10.
    EXPECT_EQ(MonsterStrip[k].frameWidth, 60 / frames[k]);
    EXPECT_GT(MonsterStrip[k].firstElement, previous);
    previous = MonsterStrip[k].firstElement;
  }
  EXPECT_EQ(MonsterStrip[1].firstElement, 2);
  EXPECT_EQ(FireballStrip.firstElement, 2);  // the first picture of the SpriteBank
  EXPECT_EQ(FireballStrip.frameCount, 5);
  EXPECT_EQ(HeroWalkStrip.frameCount, 11);
  EXPECT_EQ(TeleportStrip.frameCount, 9);
  EXPECT_EQ(TeleportStrip.rate, 18);

  // The single pictures follow in the listed order.
  const ImageRecord* order[] = {&HeartImage,     &BonusImage,    &ManaImage, &HeartGreyImage,
                                &BonusGreyImage, &ManaGreyImage, &WinImage,  &SelectorImage,
                                &GroundCave,     &GroundStone,   &LogoImage, &StarImage};
  EXPECT_GT(HeroWaitImage.firstElement, HeroWalkStrip.firstElement);
  EXPECT_GT(TeleportStrip.firstElement, HeroWaitImage.firstElement);
  EXPECT_GT(HeartImage.firstElement, TeleportStrip.firstElement);
  // Rising first elements prove the load order without fixing the size of any picture.
  for (std::size_t i = 1; i < std::size(order); ++i) {
    EXPECT_GT(order[i]->firstElement, order[i - 1]->firstElement) << i;
  }

  // Grey copies: the same picture with grey colours; the logo keeps its
  // top-left colour opaque.
  auto pixel = [](const ImageRecord& image, int x, int y) {
    return Pixels(ConstBlock(SpriteBank)
                      .subspan(static_cast<std::size_t>(image.firstElement)))[y * image.width + x];
  };
  EXPECT_EQ(HeartGreyImage.width, HeartImage.width);
  EXPECT_EQ(pixel(HeartImage, 0, 0), kTransparent);
  EXPECT_EQ(pixel(HeartGreyImage, 0, 0), kTransparent);
  // Taken at (1, 1) because the corner pixel is transparent. A colour is grey when its three bytes
  // are equal, so the lowest is compared with the other two.
  const PackedColour grey = SharedColour(pixel(HeartGreyImage, 1, 1));
  EXPECT_EQ(grey & 0xFF, (grey >> 8) & 0xFF);
  EXPECT_EQ(grey & 0xFF, (grey >> 16) & 0xFF);
  EXPECT_NE(SharedColour(pixel(HeartImage, 1, 1)), grey);
  EXPECT_NE(pixel(LogoImage, 0, 0), kTransparent);

  // The last bar step drawn is 97 %, and the scenes are read.
  std::int16_t last = 29;
  // Copied before ShowProgress redraws the buffer. Equal pictures mean that LoadSprites itself
  // ended on step 29.
  const auto shown = std::vector<std::uint16_t>(
      ComposeBuffer.begin(), ComposeBuffer.begin() + ElementsFor(kScreenWidth, 30));
  ShowProgress(last);
  EXPECT_EQ(shown,
            std::vector<std::uint16_t>(ComposeBuffer.begin(),
                                       ComposeBuffer.begin() + ElementsFor(kScreenWidth, 30)));
  for (int page = 1; page <= 5; ++page) {
    EXPECT_EQ(StoredText(16 * (page - 1)), Text40("page " + std::to_string(page)));
  }
}

TEST_F(DataFiles, MissingOrDamagedPictureFailsInTheToolkit) {
  ResetBank(SpriteBank);
  ResetBank(MonsterBank);
  testing::WriteSpritePictures(files);
  std::filesystem::remove(files.path() / "data/heart.pcx");
  auto missing = ErrorOf(LoadSprites);
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->module, Module::Gratools);
  EXPECT_NE(missing->cause.find("heart.pcx"), std::string::npos) << missing->cause;
  // Looking for a missing picture must not leave a new, empty file in its place.
  EXPECT_TRUE(std::filesystem::exists(files.path() / "data") &&
              !std::filesystem::exists(files.path() / "data/heart.pcx"));

  ResetBank(SpriteBank);
  ResetBank(MonsterBank);
  // Also restores heart.pcx, which loads before win.pcx and would otherwise be reported first.
  testing::WriteSpritePictures(files);
  // The file exists but does not begin with the byte 0x0A that opens a PCX file.
  files.Write("data/win.pcx", std::string(300, '\xC5'));
  const auto damaged = ErrorOf(LoadSprites);
  ASSERT_TRUE(damaged);
  EXPECT_EQ(damaged->module, Module::Gratools);
  EXPECT_NE(damaged->cause.find("win.pcx"), std::string::npos) << damaged->cause;
}

}  // namespace
}  // namespace beluna
