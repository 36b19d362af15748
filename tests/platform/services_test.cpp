// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The platform services on the headless machine: clock, random numbers,
// screen output and its errors, palette registers, text printing.
#include "platform/services/services.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "gfx/image_block.hpp"
#include "hosts/headless/headless_machine.hpp"
#include "platform/display/default_palette.hpp"
#include "platform/display/text_console.hpp"
#include "platform/services/clock.hpp"
#include "platform/services/errors.hpp"
#include "support/game_state.hpp"

namespace beluna {
namespace {

// Names the suite for tests that need the fixture's state, such as machine_. The Clock and
// TextConsole tests work on values of their own and use plain TEST.
class Services : public testing::GameStateTest {};

// Returns the number of the RuntimeError that the call throws, or 0 if it returns normally. Other
// exceptions pass through and fail the test. The plain function pointer accepts only lambdas
// without captures.
int ErrorOf(void (*call)()) {
  try {
    call();
  } catch (const RuntimeError& error) {
    return error.number;
  }
  return 0;
}

TEST(Clock, TicksAndValues) {
  // 12:00:00 is tick 786521; a tick is 0.05 or 0.06 s of hundredths.
  EXPECT_EQ(TicksAtTime(12 * 3600 * 1000LL), 786521u);
  EXPECT_EQ(TicksAtTime(0), 0u);
  EXPECT_EQ(ClockValueAt(0), Single::FromInt(0));
  // Hundredths are cut, not rounded: ticks 1, 2 and 3 fall at about 5.49, 10.98 and 16.47
  // hundredths and read 5, 10 and 16.
  EXPECT_EQ(ClockValueAt(1), Single::Quotient(5, 100));
  EXPECT_EQ(ClockValueAt(2), Single::Quotient(10, 100));
  EXPECT_EQ(ClockValueAt(3), Single::Quotient(16, 100));
  // The last tick of the day reads just under 86400; then it wraps.
  EXPECT_EQ(ClockValueAt(kTicksPerDay - 1), Single::Quotient(8639979, 100));
  // The value falls back to 0 at midnight, so a later reading can be smaller than an earlier one.
  EXPECT_EQ(ClockValueAt(kTicksPerDay), Single::FromInt(0));
}

TEST(Clock, SuccessiveTicksDifferByOneStep) {
  for (std::uint32_t t : {0u, 1000u, 786520u, 1573000u}) {
    // Widened before multiplying, because 1573000 * 6553600 is about 10^13 and overflows 32 bits.
    const std::int64_t h0 = static_cast<std::int64_t>(t) * 6553600 / 1193182;
    const std::int64_t h1 = static_cast<std::int64_t>(t + 1) * 6553600 / 1193182;
    EXPECT_TRUE(h1 - h0 == 5 || h1 - h0 == 6) << t;
    // Neighbouring ticks must stay distinct in Single. Near 86400 its values are 1/128 apart, well
    // under the 0.05 step.
    EXPECT_LT(ClockValueAt(t), ClockValueAt(t + 1));
  }
}

TEST_F(Services, ClockChangesOnlyWhenTheMachineIdles) {
  const Single before = ReadClock();
  EXPECT_EQ(ReadClock(), before);
  Idle();
  EXPECT_GT(ReadClock(), before);
  // One Idle() is one tick; the clock reads before it added none.
  EXPECT_EQ(machine_.Tick(), 1u);
}

TEST_F(Services, RandomGeneratorTestValues) {
  SeedRandom(Double::FromInt(0));
  // Draws are 24-bit integers over 2^24, which Single holds exactly, so equality is safe to test.
  EXPECT_EQ(NextRandom(), Single::Quotient(12820163, 16777216));
  EXPECT_EQ(NextRandom(), Single::Quotient(6000250, 16777216));
  EXPECT_EQ(NextRandom(), Single::Quotient(1792853, 16777216));

  // Keeps the second seed's check apart from the three draws above.
  ResetServices();
  SeedRandom(Double::Quotient(36005, 10));
  EXPECT_EQ(RandomSeed(), 0x61AC00u);
  EXPECT_EQ(NextRandom(), Single::Quotient(5151427, 16777216));
}

TEST_F(Services, PutBlockCopiesWholeRowsIncluding255) {
  std::vector<std::uint16_t> block(ElementsFor(320, 180));
  CreateBlock(block, 320, 180, 255);
  // 180 rows from row 20 end exactly at the bottom of the screen. The checks look at the row
  // above, the block's first pixel and its last; 255 is copied like any other colour.
  PutBlock(0, 20, block);
  const Screen& screen = TheScreen();
  EXPECT_EQ(screen.pixels[19 * kScreenWidth], 0);
  EXPECT_EQ(screen.pixels[20 * kScreenWidth], 255);
  EXPECT_EQ(screen.pixels[kScreenPixels - 1], 255);
}

TEST_F(Services, PutBlockOffTheScreenIsError5AndDrawsNothing) {
  static std::vector<std::uint16_t> block(ElementsFor(320, 180));
  CreateBlock(block, 320, 180, 9);
  // Each position is one pixel too far: right, bottom, left, top.
  const struct { int x, y; } cases[] = {{1, 20}, {0, 21}, {-1, 0}, {0, -1}};
  for (const auto& c : cases) {
    try {
      // ErrorOf does not fit here: the call needs c, which a captureless lambda cannot reach, and
      // the module is checked too.
      PutBlock(c.x, c.y, block);
      ADD_FAILURE() << "no error at " << c.x << "," << c.y;
    } catch (const RuntimeError& error) {
      EXPECT_EQ(error.number, 5);
      EXPECT_EQ(error.module, Module::Beluna);
    }
  }
  // Colour 9 nowhere on the screen shows that the bounds are checked before the first pixel is
  // written.
  for (auto pixel : TheScreen().pixels) ASSERT_EQ(pixel, 0);
}

TEST_F(Services, PaletteRegisterColoursAndErrors) {
  // 4144959 is 0x3F3F3F, one component per byte, each at the maximum of 63.
  SetPaletteRegister(19, 4144959);
  EXPECT_EQ(TheScreen().palette[19], (std::array<std::uint8_t, 3>{63, 63, 63}));
  const auto before = TheScreen().palette[3];
  // A colour of -1 leaves the register as it was and raises no error.
  SetPaletteRegister(3, -1);
  EXPECT_EQ(TheScreen().palette[3], before);
  // 64 is one too many in the lowest byte, then in the second; 1 << 24 has a bit above the three
  // components.
  EXPECT_EQ(ErrorOf([] { SetPaletteRegister(4, 64); }), 5);
  EXPECT_EQ(ErrorOf([] { SetPaletteRegister(4, 64 << 8); }), 5);
  EXPECT_EQ(ErrorOf([] { SetPaletteRegister(4, 1 << 24); }), 5);
  EXPECT_EQ(ErrorOf([] { SetPaletteRegister(256, 0); }), 5);
}

TEST_F(Services, PaletteBlockStopsAtTheLastRegister) {
  std::vector<std::uint8_t> table(3 * 10, 63);
  // Entries 250 to 259 are asked for, but registers end at 255, so the last four must be dropped.
  SetPaletteBlock(250, 10, table.data());
  EXPECT_EQ(TheScreen().palette[255][2], 63);
}

TEST_F(Services, DisplayModeRestoresTheDefaultPalette) {
  // Changes a register first, so that the restore has something to undo.
  SetPaletteRegister(0, 63);
  SetDisplayMode();
  EXPECT_EQ(TheScreen().palette, DefaultPalette());
  EXPECT_EQ(DefaultPalette()[0], (std::array<std::uint8_t, 3>{0, 0, 0}));
  EXPECT_EQ(DefaultPalette()[15], (std::array<std::uint8_t, 3>{63, 63, 63}));
}

TEST(TextConsole, ThirtyLinesScrollSevenTimesAndSpareRow25) {
  Screen screen;
  screen.pixels.fill(0);
  for (int i = 192 * kScreenWidth; i < kScreenPixels; ++i) screen.pixels[i] = 77;  // row 25
  TextConsole console;
  int scrolls = 0;
  for (int line = 0; line < 30; ++line) {
    const int before = console.Row();
    console.LineEnd(screen);
    // The cursor stays on row 24 when the text scrolls, so an unchanged row counts as a scroll.
    // From row 1, 23 line ends reach row 24 and the other 7 of the 30 scroll.
    if (console.Row() == before) ++scrolls;
  }
  EXPECT_EQ(scrolls, 7);
  for (int i = 192 * kScreenWidth; i < kScreenPixels; ++i) ASSERT_EQ(screen.pixels[i], 77);
}

TEST(TextConsole, WrapsAfterColumn40AndScrollsPixelRows) {
  Screen screen;
  screen.pixels.fill(0);
  TextConsole console;
  console.Print(screen, std::string(40, 'x'));
  // The wrap comes right after the 40th character, without waiting for a 41st.
  EXPECT_EQ(console.Row(), 2);
  EXPECT_EQ(console.Column(), 1);
  // A pixel on row 2 moves up by 8 rows when the text area scrolls.
  screen.pixels[8 * kScreenWidth + 5] = 42;
  // 22 line ends go from row 2 to row 24 without scrolling; the next one scrolls.
  for (int i = 0; i < 22; ++i) console.LineEnd(screen);
  EXPECT_EQ(console.Row(), 24);
  console.LineEnd(screen);
  EXPECT_EQ(screen.pixels[0 * kScreenWidth + 5], 42);
  EXPECT_EQ(console.Row(), 24);
}

}  // namespace
}  // namespace beluna
