// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The services the game and the graphics toolkit need of the machine:
// display, palette, keys, clock, idle, random numbers, free memory, text
// printing and program exit. File access, music and number conversion have
// headers of their own.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/display/block_view.hpp"
#include "platform/numbers/real.hpp"

namespace beluna {

// Display.
void SetDisplayMode();
void ClearScreen();
void PutBlock(int x, int y, ConstBlock block);
void SetPaletteRegister(int reg, std::int32_t colour);
void SetPaletteBlock(int first, int count, const std::uint8_t* table);

// Keyboard: the oldest waiting key string, or "" at once when none waits.
std::string PollKey();
// Takes every waiting key, also those the machine has not handed over yet,
// and drops them.
void DiscardWaitingKeys();

// The clock: seconds since midnight, changing only at a clock tick.
Single ReadClock();

// Waits for the next clock tick or key; every wait of the game calls it.
void Idle();

// Random numbers.
void SeedRandom(Double value);
Single NextRandom();
std::uint32_t RandomSeed();

// Bytes still free for data (a steady, plausible figure).
std::int32_t FreeMemory();

// Text printed at the text cursor in the built-in character set.
void PrintText(std::string_view text, bool lineEnd);
void PrintNumber(std::int32_t value, bool lineEnd);
void PrintNumber(Double value, bool lineEnd);

// One line on standard error, after the program's name: something the player
// should know that does not end the run (a damaged font, a full palette).
void Warn(std::string_view message);

// While on, each line printed is also written to standard error as Warn
// writes it: the loader's log, which the screen shows only until the intro
// covers it. Off as a run begins.
void EchoPrintedLines(bool on);

// Ends the program with exit status 0.
[[noreturn]] void ExitProgram();

// Resets the service state kept between calls (random seed, text cursor,
// screen, keys) to its value at program start; used when a run begins.
void ResetServices();

}  // namespace beluna
