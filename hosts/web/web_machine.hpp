// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The page's machine for live play, on the live clock the window runs on
// too (hosts/common/live): the headless clock paced by real time. The page
// shows the screen, lets the browser run while a tick is waited for, and
// gives the keys (from the keyboard and the page's touch controls) and
// gamepad presses, which enter the game as the next tick begins (the touch
// controls' one a tick), each told to the page with its tick; the speaker renders that tick's
// samples for Web Audio. While the page is hidden or has lost the focus, the clock, the sound and
// the game hold.
#pragma once

#include <memory>

#include "hosts/headless/headless_machine.hpp"
#include "platform/services/machine.hpp"

namespace beluna {

// Live play from the time of day on the wall clock.
std::unique_ptr<Machine> CreateWebMachine();
// The same machine watching a recorded run: the script's keys enter at
// their ticks and its shots go to the options' sink, as in a replay, but at
// the game's own pace and with its sound, as a window showed the session.
// The browser's keys and gamepads do not reach the game; the tick limit is
// not used. A script that does not quit ends a short while after its last
// line, as if it did. From game `fromGame` (from 1), the ticks before that
// game's first frame run at once, unseen and unheard; 0 watches it all.
std::unique_ptr<Machine> CreateWatchMachine(HeadlessOptions options, int fromGame);

}  // namespace beluna
