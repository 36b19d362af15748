// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// What the page calls in the program (hosts/web/page/page.js), the other
// way from page_bridge.hpp. The page calls them while the program waits.
#pragma once

#include <cstdint>

extern "C" {

// Where the screen's 64000 pixel indices and 256 6-bit RGB registers lie.
const std::uint8_t* beluna_screen_pixels();
const std::uint8_t* beluna_screen_palette();
// The tick at which a replay's `shot` gives the screen as it stands while a
// live or watched game waits, and after a watched run's quit; 0 in a page
// replay.
unsigned beluna_screen_tick();
// Types the key of a replay key name ("space", "up", "1") from the touch
// controls: it enters the game as the next tick begins, after the keys
// typed so before it, one a tick (a few wait at most). Nothing while
// watching.
void beluna_type_key(const char* name);
// Ends a live or watched run at its next tick, with status 0.
void beluna_stop();
// The page's settings as they are now, for the player's menu to show: the
// sound on, its volume in per cent, fullscreen, square pixels, the game
// speed in per cent, which a live run takes as it starts, and whether the
// page keeps the player's sessions.
void beluna_page_values(int sound, int volume, int fullscreen, int square, int speed, int keep);
// What the page keeps of the player's games, given before a live run
// starts: the best times' text as the page stored it, and the name of the
// record the page keeps this session in ("" when it keeps none).
void beluna_page_results(const char* best, const char* record);
// The watch link of the record `record` on the site at `site`, as the
// window prints it; valid until the next call.
const char* beluna_watch_link(const char* record, const char* site);
// The page's Menu buttons: the player's menu opens, or closes when open.
void beluna_menu_toggle();
// The pointer over the picture while the menu is open, at (x, y) of its 320
// x 200: `what` 0 it moved there, 1 a click or a tap, 2 the right button,
// 3 and 4 the wheel turned up and down.
void beluna_menu_pointer(int what, int x, int y);
}
