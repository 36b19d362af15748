// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// What lies over the picture as the live clock's holds, the game's own
// pause and the player's menu have it, the same in every live machine.
#pragma once

#include "hosts/common/live/live_clock.hpp"
#include "hosts/common/menu/overlay_picture.hpp"
#include "hosts/common/menu/player_menu.hpp"

namespace beluna {

// Sets the overlay's dimming, its menu and its label from `clock` and
// `menu`; its note and banner stay as they are.
void FollowHolds(Overlay& overlay, const LiveClock& clock, const PlayerMenu& menu);

}  // namespace beluna
