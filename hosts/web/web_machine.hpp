// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The page's machine for live play. Its clock is the headless one paced by
// real time, as in the window: every idle shows the screen if it changed,
// waits for the next tick's deadline while the browser runs, and takes that
// tick; keys and gamepad presses enter the game at that moment, and the
// speaker renders that tick's samples for Web Audio. While the page is
// hidden or has lost the focus, the clock, the sound and the game hold.
#pragma once

#include <memory>

#include "platform/services/machine.hpp"

namespace beluna {

std::unique_ptr<Machine> CreateWebMachine();

}  // namespace beluna
