// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The intro picture's fade-in and prompt, and the interruptible wait it
// runs on.
#include "game/intro.hpp"

#include <algorithm>
#include <cstddef>
#include <string>

#include "game/globals.hpp"
#include "game/loading.hpp"
#include "gfx/font.hpp"
#include "gfx/palette.hpp"
#include "gfx/pcx.hpp"
#include "platform/numbers/real.hpp"
#include "platform/services/errors.hpp"
#include "platform/services/screen_size.hpp"
#include "platform/services/services.hpp"

namespace beluna {
namespace {

constexpr int kPaletteBase = 20;
constexpr int kFadeSteps = 10;
constexpr int kTicksPerFadeStep = 4;
constexpr int kPauseTicks = 36;
constexpr const char* kIntroFile = "data\\intro.pcx";

constexpr std::uint16_t kSiteIntroTooLarge = 0x0910;

// The picture is shown whole at (0, 0): one larger than the screen is
// refused as it loads, naming its file.
void CheckIntroFitsTheScreen() {
  const BlockSize size = SizeOf(ConstBlock(ComposeBuffer));
  if (size.width > kScreenWidth || size.height > kScreenHeight) {
    Fail(ErrorCode::IllegalFunctionCall, kSiteIntroTooLarge,
         std::string(kIntroFile) + ": " + std::to_string(size.width) + " x " +
             std::to_string(size.height) + " is larger than the 320 x 200 screen");
  }
}

void WaitForKey() {
  while (PollKey().empty()) Idle();
}

// The intro's colours scaled by step / 10 into the registers from 20 up.
void ShowFadeStep(int step, int colours) {
  const Single factor = Single::Quotient(step, kFadeSteps);
  for (int j = 0; j < colours; ++j) {
    ColourRecord colour = IntroPalette[static_cast<std::size_t>(j)];
    ScaleColour(colour, factor);
    DacBuffer[static_cast<std::size_t>(3 * j)] = static_cast<std::uint8_t>(colour.red);
    DacBuffer[static_cast<std::size_t>(3 * j + 1)] = static_cast<std::uint8_t>(colour.green);
    DacBuffer[static_cast<std::size_t>(3 * j + 2)] = static_cast<std::uint8_t>(colour.blue);
  }
  SetPalette(DacBuffer.data(), kPaletteBase, colours);
}

}  // namespace

int WaitTicksOrKey(int n) {
  for (int i = 1; i <= n; ++i) {
    const Single start = ReadClock();
    while (ReadClock() == start) Idle();
    if (!PollKey().empty()) return 1;
  }
  return 0;
}

void RunIntro() {
  IntroPalette.fill(ColourRecord{});
  LoadPcxDirect(ComposeBuffer, kIntroFile, IntroPalette, IntroColours);
  CheckIntroFitsTheScreen();
  // Keys typed while the data loaded never skip the intro.
  DiscardWaitingKeys();
  // Only the registers from 20 to 255 exist for the picture's colours.
  const int colours = std::clamp<int>(IntroColours, 0, 256 - kPaletteBase);

  DacBuffer.fill(0);
  SetPalette(DacBuffer.data(), kPaletteBase, colours);
  PutBlock(0, 0, ComposeBuffer);

  for (int step = 1; step <= kFadeSteps; ++step) {
    if (WaitTicksOrKey(kTicksPerFadeStep) == 1) return;
    ShowFadeStep(step, colours);
  }
  if (WaitTicksOrKey(kPauseTicks) == 1) return;

  DrawText(ComposeBuffer, FontTable, 180, 180, GameText[2] + " " + GameText[3], 19);
  PutBlock(0, 0, ComposeBuffer);
  WaitForKey();
}

}  // namespace beluna
