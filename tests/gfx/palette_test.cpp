// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Palette upload, colour scaling and packing, the allocation report, the
// frame-rate counter and the mouse services.
#include "gfx/palette.hpp"

#include <gtest/gtest.h>

#include "gfx/frame_counter.hpp"
#include "gfx/mouse.hpp"
#include "platform/services/clock.hpp"
#include "platform/services/machine.hpp"
#include "platform/services/services.hpp"
#include "support/game_state.hpp"
#include "support/pcx_files.hpp"
#include "support/toolkit_support.hpp"

namespace beluna {
namespace {

using testing::EncodePcx;
using testing::FileFixture;
using testing::PcxPicture;

// A machine whose clock and mouse the test sets.
class TestMachine : public Machine {
 public:
  // The machine is installed for exactly the object's lifetime. Keep one at a time: destroying
  // either of two would leave none installed.
  TestMachine() { InstallMachine(this); }
  ~TestMachine() override { InstallMachine(nullptr); }
  std::uint32_t Ticks() override { return ticks; }
  // Waiting does not move the clock; time passes only when a test sets ticks.
  void Idle() override {}
  Mouse ReadMouse() override { return mouse; }
  void SetMouseRange(int a, int b, int c, int d) override { range = {a, b, c, d}; }
  std::uint32_t ticks = 0;
  Mouse mouse;
  std::array<int, 4> range{};
};

// Loads a picture of `colours` distinct colours into a bank.
void LoadColours(const FileFixture& dir, int colours) {
  PcxPicture p{colours, 1, {}};
  for (int j = 0; j < colours; ++j) {
    // The pixel is a byte, so at most 256 colours can be asked for.
    p.pixels.push_back(static_cast<std::uint8_t>(j));
    // The steps of 4 keep the colours distinct once components are reduced to 0 to 63. Red repeats
    // after 64 colours, so green moves on: colour 64 is (0, 44, 200).
    p.palette[static_cast<std::size_t>(j)] = {static_cast<std::uint8_t>(4 * (j & 63)),
                                              static_cast<std::uint8_t>(40 + 4 * (j >> 6)), 200};
  }
  dir.Write("p.pcx", EncodePcx(p));
  // The bank and the image are dropped on return; what the tests use is the registers that loading
  // allocated.
  std::vector<std::uint16_t> bank(32001);
  ResetBank(bank);
  ImageRecord image;
  LoadImageOpaque(bank, image, "p.pcx");
}

// The upload and report tests need allocation to start at register 20, whatever ran before.
class Palette : public testing::GameStateTest {};

TEST_F(Palette, UploadSendsTheAllocatedRegistersOnly) {
  // With nothing allocated yet, an upload must leave the screen's palette as it was.
  const auto before = TheScreen().palette;
  UploadPalette();
  EXPECT_EQ(TheScreen().palette, before);
  FileFixture dir;
  LoadColours(dir, 3);
  UploadPalette();
  EXPECT_EQ(TheScreen().palette[19], before[19]);
  // The three colours take registers 20 to 22. The second, (4, 40, 200) in the file, arrives
  // divided by 4; the neighbours 19 and 23 keep their values.
  EXPECT_EQ(TheScreen().palette[21], (std::array<std::uint8_t, 3>{1, 10, 50}));
  EXPECT_EQ(TheScreen().palette[23], before[23]);
}

TEST_F(Palette, SetPaletteLoadsABlockOfRegisters) {
  const std::uint8_t table[] = {1, 2, 3, 4, 5, 6};
  SetPalette(table, 100, 2);
  EXPECT_EQ(TheScreen().palette[100], (std::array<std::uint8_t, 3>{1, 2, 3}));
  EXPECT_EQ(TheScreen().palette[101], (std::array<std::uint8_t, 3>{4, 5, 6}));
}

TEST_F(Palette, ScaleColourRoundsTheExactProduct) {
  // Exact halves go to the even number: 5 x 1/2 = 2.5 gives 2, and 7 x 1/2 = 3.5 gives 4. For one
  // tenth the stored factor is slightly larger, so 25 gives just over 2.5 and rounds to 3;
  // rounding the product to 2.5 first would give 2.
  const struct {
    Single factor;
    ColourRecord in, out;
  } cases[] = {
      {Single::Quotient(1, 2), {5, 7, 63}, {2, 4, 32}},
      {Single::Quotient(1, 10), {5, 15, 25}, {1, 2, 3}},  // 0.1 lies just above a tenth
      {Single::FromInt(1), {5, 7, 63}, {5, 7, 63}},
      {Single::FromInt(0), {5, 7, 63}, {0, 0, 0}},
      {Single::Quotient(3, 4), {2, 6, 10}, {2, 4, 8}},  // 1.5, 4.5, 7.5 to even
  };
  for (const auto& c : cases) {
    ColourRecord colour = c.in;
    ScaleColour(colour, c.factor);
    EXPECT_EQ(colour.red, c.out.red);
    EXPECT_EQ(colour.green, c.out.green);
    EXPECT_EQ(colour.blue, c.out.blue);
  }
  ColourRecord colour{63, 0, 0};
  // 63 x 1000 = 63000 has to raise error 6 instead of being stored.
  EXPECT_EQ(testing::ErrorNumberOf([&] { ScaleColour(colour, Single::FromInt(1000)); }), 6);
}

TEST_F(Palette, PackColourAndReport) {
  // Red is the low byte, green the next and blue the third: 2 x 256 = 512.
  EXPECT_EQ(PackColour({1, 2, 3}), 1 + 512 + 3 * 65536);
  EXPECT_EQ(PackColour({63, 63, 63}), 0x3F3F3F);
  EXPECT_EQ(PaletteReport(), "NextFreePal: 20\rUsed colors:  0 / 235");
  FileFixture dir;
  LoadColours(dir, 80);
  EXPECT_EQ(PaletteReport(), "NextFreePal: 100\rUsed colors:  80 / 235");
}

TEST(FrameCounter, ClosesAMeasurementAfterOneSecond) {
  TestMachine machine;
  machine.ticks = 1000;
  ResetFrameCounter();
  // The rate may be left over from an earlier test, so it is compared with its own old value and
  // not with 0.
  const std::int16_t before = FrameRate();
  for (int i = 0; i < 30; ++i) {
    // Integer division spreads the 30 frames over ticks 1000 to 1016.
    machine.ticks = 1000 + static_cast<std::uint32_t>(i * 16 / 29);  // within 0.9 s
    CountFrame();
  }
  EXPECT_EQ(FrameRate(), before);
  machine.ticks = 1019;  // 1.04 s
  CountFrame();
  // The rate is the plain count, 30 frames plus the closing one, not divided by the 1.04 s.
  EXPECT_EQ(FrameRate(), 31);
  // A new measurement began with the closing frame.
  for (int i = 0; i < 5; ++i) CountFrame();
  // 18 ticks are still just under a second, so the old rate stays.
  machine.ticks = 1019 + 18;
  CountFrame();
  EXPECT_EQ(FrameRate(), 31);
  machine.ticks = 1019 + 19;
  CountFrame();
  // Five frames, the one at 18 ticks and the closing one make 7; the frame that closed the
  // previous measurement is not counted again.
  EXPECT_EQ(FrameRate(), 7);
}

TEST(FrameCounter, MeasurementAcrossMidnight) {
  TestMachine machine;
  // The clock returns to 0 at midnight: from five ticks before it to a reading of 4 is 9 ticks,
  // and to 14 is 19. Plain subtraction would give a negative time.
  machine.ticks = kTicksPerDay - 5;
  ClearFrameRate();
  ResetFrameCounter();
  machine.ticks = 4;  // about 0.5 s later
  CountFrame();
  EXPECT_EQ(FrameRate(), 0);  // no measurement closed yet
  machine.ticks = 14;         // about 1.05 s
  CountFrame();
  EXPECT_EQ(FrameRate(), 2);
}

TEST(Mouse, ThroughTheMachine) {
  TestMachine machine;
  machine.mouse = {312, 150, true, false};
  std::int16_t x = 0, y = 0, left = 0, right = 0;
  ReadMouse(x, y, left, right);
  EXPECT_EQ(x, 312);
  EXPECT_EQ(y, 150);
  EXPECT_EQ(left, 1);
  EXPECT_EQ(right, 0);
  // The reversed buttons show that left and right are not mixed up and that a released button is
  // written back as 0.
  machine.mouse = {0, 0, false, true};
  ReadMouse(x, y, left, right);
  EXPECT_EQ(left, 0);
  EXPECT_EQ(right, 1);
  // Four different values reveal any swapped argument.
  SetMouseRange(1, 2, 300, 190);
  EXPECT_EQ(machine.range, (std::array<int, 4>{1, 2, 300, 190}));
}

}  // namespace
}  // namespace beluna
