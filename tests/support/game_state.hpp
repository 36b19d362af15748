// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The state the game, the toolkit and the machine services keep between
// calls, set back to what a fresh process has, for the tests that run them
// in-process.
#pragma once

#include <gtest/gtest.h>

#include "hosts/headless/headless_machine.hpp"

namespace beluna::testing {

// Fresh services (screen, keys, text console, random numbers), no music, the
// toolkit reset, the globals dimensioned and the shared palette started at
// the game's base register.
void ResetGameState();

// A test of the game's code in-process: a headless machine installed and a
// fresh state, and neither left behind for the next test.
class GameStateTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  HeadlessMachine machine_{HeadlessOptions{}};
};

}  // namespace beluna::testing
