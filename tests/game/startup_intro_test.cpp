// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The intro and its interruptible wait, run in-process on a machine that
// records the palette at every tick and types keys at chosen ticks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/globals.hpp"
#include "game/intro.hpp"
#include "game/loading.hpp"
#include "gfx/font.hpp"
#include "gfx/image_block.hpp"
#include "gfx/pcx.hpp"
#include "platform/services/machine.hpp"
#include "platform/services/run.hpp"
#include "platform/services/services.hpp"
#include "support/game_state.hpp"
#include "support/startup_fixtures.hpp"

namespace beluna {
namespace {

using testing::EndRun;
using testing::g_endTick;
using testing::g_keyLeft;
using testing::RecordingMachine;
using testing::RunRecorded;

int g_result = 0;

struct WaitCase {
  const char* name;
  int ticks;
  std::map<std::uint32_t, std::string> keys;
  int result;
  std::uint32_t endTick;
};

TEST(WaitTicksOrKey, ReturnsAtTheFirstTickWithAKey) {
  const WaitCase cases[] = {
      {"full count", 4, {}, 0, 4},
      {"zero waits not at all", 0, {{0, "a"}}, 0, 0},
      {"negative waits not at all", -3, {}, 0, 0},
      {"key during the wait", 4, {{2, "a"}}, 1, 2},
      {"key already waiting", 4, {{0, "a"}}, 1, 1},
      {"key after the wait stays", 4, {{5, "a"}}, 0, 4},
  };
  for (const WaitCase& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingMachine machine(c.keys);
    static int ticks;
    ticks = c.ticks;
    EXPECT_EQ(RunRecorded(machine,
                          [] {
                            g_result = WaitTicksOrKey(ticks);
                            EndRun();
                          }),
              0);
    EXPECT_EQ(g_result, c.result);
    EXPECT_EQ(g_endTick, c.endTick);
    // The key that ends the wait is taken; a key that came too late is not.
    const bool keyTyped = !c.keys.empty() && c.keys.begin()->first <= c.endTick;
    EXPECT_EQ(g_keyLeft, keyTyped && c.result == 0 ? "a" : "");
  }
}

// Intro colours in 6-bit components: ties at the fifth step, a 5 at the first.
constexpr std::array<std::array<int, 3>, 3> kIntroColours = {{{5, 1, 3}, {63, 7, 0}, {15, 25, 35}}};

class Intro : public testing::GameStateTest {
 protected:
  void SetUp() override {
    GameStateTest::SetUp();
    testing::FillFontWithPatterns();
    GameText[2] = "Press any";
    GameText[3] = "key";
    testing::PcxPicture picture =
        testing::ScreenPicture([](int x, int y) { return static_cast<std::uint8_t>((x + y) % 3); });
    for (std::size_t j = 0; j < kIntroColours.size(); ++j) {
      for (int c = 0; c < 3; ++c)
        picture.palette[j][static_cast<std::size_t>(c)] =
            static_cast<std::uint8_t>(4 * kIntroColours[j][static_cast<std::size_t>(c)] + 3);
    }
    files.Write("data/intro.pcx", testing::EncodePcx(picture));
  }
  static void RunTheIntro() {
    RunIntro();
    EndRun();
  }
  testing::FileFixture files;
};

struct FadeCase {
  std::uint32_t tick;
  std::array<std::array<int, 3>, 3> registers;  // 20, 21, 22
};

TEST_F(Intro, FadesInTenStepsOfFourTicks) {
  RecordingMachine machine({{0, "x"}, {100, " "}});  // the early key is flushed
  ASSERT_EQ(RunRecorded(machine, &Intro::RunTheIntro), 0);
  const FadeCase cases[] = {
      {0, {{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}}},      {3, {{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}}},
      {4, {{{1, 0, 0}, {6, 1, 0}, {2, 3, 4}}}},  // 0.1 as a single lies above 0.1
      {7, {{{1, 0, 0}, {6, 1, 0}, {2, 3, 4}}}},      {8, {{{1, 0, 1}, {13, 1, 0}, {3, 5, 7}}}},
      {20, {{{2, 0, 2}, {32, 4, 0}, {8, 12, 18}}}},  // halves to the even neighbour
      {24, {{{3, 1, 2}, {38, 4, 0}, {9, 15, 21}}}},  {40, {{{5, 1, 3}, {63, 7, 0}, {15, 25, 35}}}},
      {75, {{{5, 1, 3}, {63, 7, 0}, {15, 25, 35}}}},
  };
  for (const FadeCase& c : cases) {
    SCOPED_TRACE(c.tick);
    ASSERT_LT(c.tick, machine.palettes.size());
    for (int j = 0; j < 3; ++j) {
      for (int k = 0; k < 3; ++k)
        EXPECT_EQ(machine.palettes[c.tick][20 + j][k], c.registers[j][k]) << j << "," << k;
    }
    // Registers above the picture's colours keep the mode's defaults.
    EXPECT_EQ(machine.palettes[c.tick][23], machine.palettes[0][23]);
  }
  // The fade and the pause take 76 ticks; the prompt's key ends the intro.
  EXPECT_EQ(g_endTick, 100u);
  EXPECT_EQ(g_keyLeft, "");
}

// A machine that still holds a key typed while the data loaded (as a window
// system does until its events are read): it arrives at the next idle, or
// when the input is pumped.
class HoldingMachine : public RecordingMachine {
 public:
  using RecordingMachine::RecordingMachine;
  void Idle() override {
    PumpInput();
    RecordingMachine::Idle();
  }
  void PumpInput() override {
    if (held_) TheKeys().Push("x");
    held_ = false;
  }

 private:
  bool held_ = true;
};

TEST_F(Intro, KeysTheMachineStillHoldsDoNotSkipIt) {
  HoldingMachine machine({{100, " "}});
  ASSERT_EQ(RunRecorded(machine, &Intro::RunTheIntro), 0);
  EXPECT_EQ(g_endTick, 100u);
}

TEST_F(Intro, PromptOverThePicture) {
  RecordingMachine machine({{100, " "}});
  ASSERT_EQ(RunRecorded(machine, &Intro::RunTheIntro), 0);
  std::array<std::uint16_t, kBufferElements> expected{};
  expected[0] = kScreenWidth * 8;
  expected[1] = kScreenHeight;
  std::uint8_t* pixels = Pixels(Block(expected));
  for (int i = 0; i < kScreenPixels; ++i)
    pixels[i] = static_cast<std::uint8_t>(20 + (i % kScreenWidth + i / kScreenWidth) % 3);
  DrawText(expected, FontTable, 180, 180, "Press any key", 19);
  EXPECT_TRUE(std::equal(TheScreen().pixels.begin(), TheScreen().pixels.end(), pixels));
  EXPECT_EQ(ComposeBuffer, expected);
  EXPECT_EQ(IntroColours, 3);
}

TEST_F(Intro, KeyDuringAnyWaitLeavesAtOnce) {
  struct Case {
    std::uint32_t keyTick;
    std::uint32_t fullRegister21Red;  // red of register 21 when the intro ends
  };
  const Case cases[] = {{1, 0}, {10, 13}, {40, 57}, {60, 63}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keyTick);
    RecordingMachine machine({{c.keyTick, "q"}});
    ASSERT_EQ(RunRecorded(machine, &Intro::RunTheIntro), 0);
    EXPECT_EQ(g_endTick, c.keyTick);
    EXPECT_EQ(g_keyLeft, "");
    EXPECT_EQ(TheScreen().palette[21][0], c.fullRegister21Red);
    // No prompt: the screen shows the bare picture.
    for (int i = 0; i < kScreenPixels; ++i) {
      ASSERT_EQ(TheScreen().pixels[static_cast<std::size_t>(i)],
                20 + (i % kScreenWidth + i / kScreenWidth) % 3)
          << i;
    }
  }
}

}  // namespace
}  // namespace beluna
