// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The overlay's dimming and label from the holds and the menu.
#include "hosts/common/menu/overlay_holds.hpp"

namespace beluna {

void FollowHolds(Overlay& overlay, const LiveClock& clock, const PlayerMenu& menu) {
  const bool open = menu.IsOpen();
  const bool gamePaused = clock.GamePaused();
  overlay.dimmed = clock.Held() || gamePaused;
  overlay.menu = open ? &menu : nullptr;
  overlay.label = overlay.dimmed && !open ? "Paused" : "";
  // How it goes on; a watched record's own pause goes on by itself.
  overlay.subLabel = open || clock.HeldFor(HoldReason::Away) ? ""
                     : clock.HeldFor(HoldReason::Watcher)    ? "F10 plays on"
                     : gamePaused && !clock.PlaysScript()    ? "Any key plays on"
                                                             : "";
}

}  // namespace beluna
