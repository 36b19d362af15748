// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// What the program asks of its page: the functions of the JavaScript
// library hosts/web/library.js, which hands each on to the page
// (hosts/web/page/page.js).
#pragma once

#include <cstdint>

extern "C" {

// A live run's clock starts at `seconds` past midnight: the --start of a
// replay of the run.
void beluna_page_started(unsigned seconds);
// A key entered the game at clock tick `tick` (ticks since the run began),
// named as a replay script names it.
void beluna_page_key(unsigned tick, const char* name);
// Shows the screen's `count` pixels (320 x 200) of RGBA bytes.
void beluna_page_present(const std::uint32_t* rgba, int count);
// Plays `count` samples (16-bit mono at 48000 Hz), the first of them sample
// `at` of the run's stream: the samples not sent are silence.
void beluna_page_sound(const std::int16_t* samples, int count, double at);
// The game's time holds (the sound held; the program dims the picture) or
// goes on.
void beluna_page_hold(int held);
// The player's menu opened or closed.
void beluna_page_menu(int open);
// The player's menu changed a setting, in the words of the settings file
// ("sound" "mute" "yes", "window" "aspect" "square", "game" "speed" "70"):
// the page applies it, keeps it, and tells the program its settings again
// (page_calls.hpp).
void beluna_page_setting(const char* section, const char* name, const char* value);
// A line of the record of the run that is not a key's (the game speed's
// note).
void beluna_page_record(const char* line);
// A game of the live run ended at clock tick `tick`, its line noted in the
// record (beluna_page_record): the page keeps the session as it stands.
void beluna_page_game_ended(unsigned tick);
// The best times changed: `table` is their file's text, for the page to keep.
void beluna_page_best(const char* table);
// True when the page still keeps the session record `name`.
int beluna_page_kept(const char* name);
// The player chose to watch game `game` of the kept record `name` again.
void beluna_page_watch(const char* name, int game);
// True while the page has the focus and shows.
int beluna_page_shown();
// Sleeps up to `ms` milliseconds (with no timer, until woken, when `ms` is
// negative), letting the browser run; cut short by beluna_page_wake.
void beluna_page_wait(int ms);
// True once after a gamepad has connected.
int beluna_page_pad_came();
// Ends the current wait soon (it is called from event handlers, which may
// not resume the program themselves).
void beluna_page_wake();
// Keeps a replay's shot of the screen: `count` pixel bytes (320 x 200) and
// 256 6-bit RGB registers.
void beluna_page_shot(const char* name, const std::uint8_t* pixels, int count,
                      const std::uint8_t* palette);
// The program has ended with `status`.
void beluna_page_ended(int status);
}
