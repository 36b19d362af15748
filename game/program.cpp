// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The program entry, step by step.
#include "game/program.hpp"

#include "game/globals.hpp"
#include "game/loading.hpp"
#include "game/title_menu.hpp"
#include "gfx/toolkit.hpp"
#include "platform/services/services.hpp"

namespace beluna {

void ProgramEntry() {
  // A run starts from nothing an earlier run in the same process left: the
  // toolkit's state is reset and the globals are dimensioned afresh.
  ResetToolkit();
  DimensionGlobals();
  SeedRandom(ReadClock().ToDouble());
  ClearScreen();
  SetDisplayMode();
  RunLoadingSequence();
  RunTitleMenu();
}

std::span<const std::uint8_t> LoadedFont() {
  return {reinterpret_cast<const std::uint8_t*>(FontTable.data()), 2048};
}

}  // namespace beluna
