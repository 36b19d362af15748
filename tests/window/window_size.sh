#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The BELUNA developers
# SPDX-License-Identifier: MIT
# The window's size, changed by the player, is saved into the settings as
# the window closes, not at every step of the change; the next window opens
# at it. Fullscreen on and off on this X server, which has no window
# manager to give the window its size back, leaves the window at its own
# size, and the screen's is never saved as the window's.
#
#   window_size.sh PROGRAM DATA-DIR
source "$(dirname "$0")/lib.sh"
program="$(realpath "$1")"
data="$(realpath "$2")"

printf '; mine\n[window]\nwidth = 640\nheight = 480\n' >"$settings"

start_display
start_game "$program" --data "$data"
for size in "700 520" "760 560" "800 600"; do   # a drag's steps
  read -r w h <<<"$size"
  xdotool windowsize "$window" "$w" "$h"
  sleep 0.3
done
geometry="$(xdotool getwindowgeometry "$window" | awk '/Geometry/ { print $2 }')"
[ "$geometry" = 800x600 ] || fail "the window is $geometry, not 800x600"
grep -qx 'width = 640' "$settings" || fail "saved before the close: $(cat "$settings")"
sleep 0.5
press space        # leave the intro
sleep 0.5
press Escape       # and the menu
wait_exit 5
[ "$game_status" = 0 ] || fail "exit status $game_status, not 0"
[ "$(cat "$settings")" = "$(printf '; mine\n[window]\nwidth = 800\nheight = 600')" ] ||
  fail "the size was not saved: $(cat "$settings")"

start_game "$program" --data "$data"
geometry="$(xdotool getwindowgeometry "$window" | awk '/Geometry/ { print $2 }')"
[ "$geometry" = 800x600 ] || fail "the next window is $geometry, not 800x600"
sleep 0.5
press F11          # fullscreen, at the screen's 1280 x 1024
sleep 0.5
press F11          # and back
sleep 0.5
press space Escape
wait_exit 5
[ "$game_status" = 0 ] || fail "exit status $game_status, not 0"
[ "$(cat "$settings")" = "$(printf '; mine
[window]
width = 800
height = 600
fullscreen = no')" ] ||
  fail "fullscreen on and off saved another size: $(cat "$settings")"
echo "ok: 800 x 600 saved as the window closed, the next window opened at it and kept it through fullscreen"
