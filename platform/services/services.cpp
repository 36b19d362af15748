// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Display, palette, keys, clock, random numbers, free memory, program exit
// and how each game goes, told to the machine: the state the services keep
// and the calls the game makes.
#include "platform/services/services.hpp"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/display/default_palette.hpp"
#include "platform/display/text_console.hpp"
#include "platform/numbers/number_text.hpp"
#include "platform/services/clock.hpp"
#include "platform/services/errors.hpp"
#include "platform/services/machine.hpp"

namespace beluna {
namespace {

Machine* g_machine = nullptr;
Screen g_screen;
KeyBuffer g_keys;
TextConsole g_console;
bool g_echo = false;
std::string g_echoLine;  // printed since the last line end, while echoing

constexpr std::uint32_t kSeedAtStart = 0x50000;
std::uint32_t g_seed = kSeedAtStart;

// The ticks the game's clock read last, and at the current game's first
// frame: the game's own measure of a game's length.
std::uint32_t g_clockTicks = 0;
std::uint32_t g_gameBegunTicks = 0;

// Stable "addresses" of the statements that can fail here.
constexpr std::uint16_t kSitePutBlock = 0x0110;
constexpr std::uint16_t kSitePaletteRegister = 0x0120;

}  // namespace

void InstallMachine(Machine* machine) { g_machine = machine; }

Machine& CurrentMachine() { return *g_machine; }
Screen& TheScreen() { return g_screen; }
KeyBuffer& TheKeys() { return g_keys; }

void ResetServices() {
  g_screen = Screen{};
  g_screen.palette = DefaultPalette();
  g_keys.Clear();
  g_console.Home();
  g_seed = kSeedAtStart;
  g_clockTicks = g_gameBegunTicks = 0;
  EchoPrintedLines(false);
}

void SetDisplayMode() {
  g_screen.pixels.fill(0);
  g_screen.palette = DefaultPalette();
  g_screen.changed = true;
  g_console.Home();
}

void ClearScreen() {
  g_screen.pixels.fill(0);
  g_screen.changed = true;
  g_console.Home();
}

void PutBlock(int x, int y, ConstBlock block) {
  const BlockSize size = SizeOf(block);
  if (x < 0 || y < 0 || x + size.width - 1 > kScreenWidth - 1 ||
      y + size.height - 1 > kScreenHeight - 1) {
    Fail(ErrorCode::IllegalFunctionCall, kSitePutBlock);
  }
  const std::uint8_t* source = Pixels(block);
  for (int row = 0; row < size.height; ++row) {
    std::memcpy(&g_screen.pixels[(y + row) * kScreenWidth + x], source + row * size.width,
                static_cast<std::size_t>(size.width));
  }
  g_screen.changed = true;
}

void SetPaletteRegister(int reg, std::int32_t colour) {
  if (colour == -1) return;
  const std::uint32_t bits = static_cast<std::uint32_t>(colour);
  const std::uint32_t red = bits & 0xFF, green = (bits >> 8) & 0xFF, blue = (bits >> 16) & 0xFF;
  if (reg < 0 || reg > 255 || red > 63 || green > 63 || blue > 63 || (bits >> 24) != 0) {
    Fail(ErrorCode::IllegalFunctionCall, kSitePaletteRegister);
  }
  g_screen.palette[reg] = {static_cast<std::uint8_t>(red), static_cast<std::uint8_t>(green),
                           static_cast<std::uint8_t>(blue)};
  g_screen.changed = true;
}

void SetPaletteBlock(int first, int count, const std::uint8_t* table) {
  // Registers past 255 do not exist; a run reaching past them stops there.
  for (int k = 0; k < count; ++k) {
    const int reg = first + k;
    if (reg < 0) continue;
    if (reg > 255) break;
    for (int c = 0; c < 3; ++c) g_screen.palette[reg][c] = table[3 * k + c] & 63;
  }
  g_screen.changed = true;
}

std::string PollKey() { return g_keys.Pop(); }

void DiscardWaitingKeys() {
  g_machine->PumpInput();
  g_keys.Clear();
}

Single ReadClock() {
  g_clockTicks = g_machine->Ticks();
  return ClockValueAt(g_clockTicks);
}

void TellGameBegun() {
  g_gameBegunTicks = g_clockTicks;
  g_machine->GameBegun();
}

// The end panel follows the last frame's clock read within the same tick,
// so that read is the end's.
void TellGameEnded(int outcome, bool easy, int gems) {
  GameEnd end;
  end.result = outcome == 1   ? GameResult::Won
               : outcome == 0 ? GameResult::Lost
                              : GameResult::GivenUp;
  end.easy = easy;
  end.gems = gems;
  end.ticks = (g_clockTicks + kTicksPerDay - g_gameBegunTicks) % kTicksPerDay;
  g_machine->GameEnded(end);
}

void Idle() { g_machine->Idle(); }

void SeedRandom(Double value) {
  const std::uint64_t bits = value.Bits();
  const std::uint32_t high = static_cast<std::uint32_t>((bits >> 48) ^ (bits >> 32)) & 0xFFFF;
  g_seed = (high << 8) | (g_seed & 0xFF);
}

Single NextRandom() {
  g_seed = (g_seed * 16598013u + 12820163u) & 0xFFFFFF;
  return Single::Quotient(g_seed, 16777216);
}

std::uint32_t RandomSeed() { return g_seed; }

std::int32_t FreeMemory() {
  // What a program of this size would have left in conventional memory.
  return 339472;
}

void PrintText(std::string_view text, bool lineEnd) {
  g_console.Print(g_screen, text);
  if (lineEnd) g_console.LineEnd(g_screen);
  if (!g_echo) return;
  g_echoLine += text;
  if (!lineEnd) return;
  Warn(g_echoLine);
  g_echoLine.clear();
}

void PrintNumber(std::int32_t value, bool lineEnd) {
  PrintText(NumberText(static_cast<std::int64_t>(value)) + " ", lineEnd);
}

void PrintNumber(Double value, bool lineEnd) { PrintText(NumberText(value) + " ", lineEnd); }

void Warn(std::string_view message) {
  std::fprintf(stderr, "beluna: %.*s\n", static_cast<int>(message.size()), message.data());
}

void EchoPrintedLines(bool on) {
  g_echo = on;
  g_echoLine.clear();
}

void ExitProgram() { throw ProgramExit{0}; }

}  // namespace beluna
