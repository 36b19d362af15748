// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The reset of everything the in-process tests run.
#include "support/game_state.hpp"

#include "game/globals.hpp"
#include "game/picture_table.hpp"
#include "gfx/pcx.hpp"
#include "gfx/toolkit.hpp"
#include "platform/services/machine.hpp"
#include "platform/services/services.hpp"
#include "platform/sound/music.hpp"

namespace beluna::testing {

void ResetGameState() {
  ResetServices();
  StopMusic();
  ResetToolkit();
  DimensionGlobals();
  StartPalette(kSharedPaletteBase);
}

void GameStateTest::SetUp() {
  InstallMachine(&machine_);
  ResetGameState();
}

void GameStateTest::TearDown() {
  StopMusic();
  InstallMachine(nullptr);
}

}  // namespace beluna::testing
