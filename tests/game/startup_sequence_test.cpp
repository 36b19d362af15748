// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The whole loading sequence in-process on a fixture data directory: what
// it leaves behind, and with show_log every printed line in its order.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "game/globals.hpp"
#include "game/loading.hpp"
#include "gfx/palette.hpp"
#include "gfx/pcx.hpp"
#include "gfx/sprite_bank.hpp"
#include "platform/numbers/number_text.hpp"
#include "platform/services/services.hpp"
#include "support/game_state.hpp"
#include "support/startup_fixtures.hpp"

namespace beluna {
namespace {

using testing::EndRun;
using testing::g_endTick;
using testing::RecordingMachine;
using testing::RunRecorded;

class Sequence : public testing::GameStateTest {
 protected:
  static void Load() {
    RunLoadingSequence();
    EndRun();
  }
  testing::FileFixture files;
};

TEST_F(Sequence, LoadsEverythingThenShowsTheGamePalette) {
  testing::WriteDataSet(files, "show_fps\r\n");
  RecordingMachine machine({{0, "x"}, {100, " "}});
  ASSERT_EQ(RunRecorded(machine, &Sequence::Load), 0);
  EXPECT_EQ(g_endTick, 100u);  // the early key did not cut the intro short
  EXPECT_EQ(ShowLog, 0);
  EXPECT_EQ(ShowFps, 1);
  EXPECT_EQ(MenuText[4], "Quit");
  EXPECT_EQ(SoundCue[5], "MBL8G");
  EXPECT_EQ(SceneText[64].count, 1);
  EXPECT_EQ(LogoImage.width, 100);
  EXPECT_EQ(MonsterStrip[1].firstElement, 2);
  // The fixed registers, then the game palette over the intro's colours.
  const Screen& screen = TheScreen();
  EXPECT_EQ(screen.palette[8], (std::array<std::uint8_t, 3>{26, 36, 63}));
  EXPECT_EQ(screen.palette[19], (std::array<std::uint8_t, 3>{63, 63, 63}));
  ASSERT_GT(NextFreeColour(), 40);
  for (int reg = 20; reg < NextFreeColour(); ++reg) {
    const std::uint32_t colour = static_cast<std::uint32_t>(SharedColour(reg));
    EXPECT_EQ(screen.palette[reg],
              (std::array<std::uint8_t, 3>{static_cast<std::uint8_t>(colour & 0xFF),
                                           static_cast<std::uint8_t>((colour >> 8) & 0xFF),
                                           static_cast<std::uint8_t>(colour >> 16)}))
        << reg;
  }
  // The backdrop was built behind it all: sky colour 4 at row 50.
  EXPECT_EQ(Pixels(ConstBlock(Backdrop))[50 * kFieldWidth + 10], 4);
}

// Writes the data set with show_log, lets `damage` spoil it, runs the
// sequence (to its failure, if any), and expects the screen's lines `first`
// onwards to start with `expected`.
void ExpectPrintedLines(void (*damage)(const testing::FileFixture&),
                        std::map<std::uint32_t, std::string> keys, std::uint32_t endTick, int first,
                        const std::vector<std::string>& expected) {
  testing::ResetGameState();
  testing::FileFixture files;
  testing::WriteDataSet(files, "show_log\r\n");
  if (damage != nullptr) damage(files);
  RecordingMachine machine(std::move(keys));
  RunRecorded(machine, [] {
    try {
      RunLoadingSequence();
      EndRun();
    } catch (const RuntimeError&) {
      // The screen keeps the lines printed up to the failure.
    }
  });
  const std::vector<std::string> lines = testing::ScreenLines(TheScreen());
  if (endTick != 0) {
    EXPECT_EQ(g_endTick, endTick);
  }
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const std::string& shown = lines.at(static_cast<std::size_t>(first) + i);
    EXPECT_EQ(shown.rfind(expected[i], 0), 0u) << "row " << first + i + 1 << ": \"" << shown
                                               << "\", expected \"" << expected[i] << "\"...";
  }
}

const std::vector<std::string> kBackdropLines = {
    "Start loader",
    "Load data\\gnd_mid.pcx",
    "Load data\\gnd_left.pcx",
    "Load data\\gnd_rght.pcx",
    "Load data\\gnd_cave.pcx",
    "Load data\\gnd_ston.pcx",
    "Load data\\caveback.pcx",
    "Load data\\sky1.pcx",
    "Load data\\sky2.pcx",
    "Load data\\sky4.pcx",
    "buf:Handle:  793 / 32000 (",
    " 331.515625",
};

const std::vector<std::string> kSpriteLines = {
    "Load data\\m_1.pcx",          "Load data\\m_2.pcx",      "Load data\\m_3.pcx",
    "Load data\\m_4.pcx",          "Load data\\m_5.pcx",      "Load data\\fireball.pcx",
    "Load data\\bln_walk.pcx",     "Load data\\bln_wait.pcx", "Load data\\teleport.pcx",
    "Load data\\heart.pcx",        "Load data\\bonus.pcx",    "Load data\\mana.pcx",
    "Load data\\heart.pcx",        "Load data\\bonus.pcx",    "Load data\\mana.pcx",
    "Load data\\win.pcx",          "Load data\\selector.pcx", "Load data\\gnd_cave.pcx",
    "Load data\\gnd_ston.pcx",     "Load data\\logo.pcx",     "Load data\\star.pcx",
    "Direct load data\\intro.pcx",
};

class SequenceLog : public ::testing::Test {
 protected:
  void SetUp() override {
    if (testing::CharsetIsBlank())
      GTEST_SKIP() << "no built-in character set to read the printed lines";
  }
};

TEST_F(SequenceLog, BackdropLinesThenFreeMemory) {
  std::vector<std::string> expected = kBackdropLines;
  expected.push_back("Load data\\m_1.pcx");
  ExpectPrintedLines(
      [](const testing::FileFixture& files) {
        std::filesystem::remove(files.path() / "data/m_1.pcx");
      },
      {}, 0, 0, expected);
}

TEST_F(SequenceLog, SpriteLinesThenTheIntro) {
  // 34 lines in all, each with its line end: rows 1 to 23 show the last 23.
  std::vector<std::string> expected(kBackdropLines.begin() + 11, kBackdropLines.end());
  expected.insert(expected.end(), kSpriteLines.begin(), kSpriteLines.end());
  ExpectPrintedLines(
      [](const testing::FileFixture& files) {
        std::filesystem::remove(files.path() / "data/intro.pcx");
      },
      {}, 0, 0, expected);
}

TEST_F(SequenceLog, ReportAfterTheIntroWaitsForAKey) {
  // Printed from the bottom row over the intro picture, scrolling it up;
  // the prompt's key at tick 100, the report's at 150.
  ExpectPrintedLines(nullptr, {{100, " "}, {150, "a"}}, 150, 18,
                     {"NextFreePal: 49", "Used colors:  29 / 235",
                      "sprites:Handle:", "monster:Handle:", "Press any key", ""});
}

}  // namespace
}  // namespace beluna
