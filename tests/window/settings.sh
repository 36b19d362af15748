#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The BELUNA developers
# SPDX-License-Identifier: MIT
# The settings file in a window run: its window size, volume and key
# bindings take effect; the volume and fullscreen changed in the game are
# saved into it, every other line kept.
#
#   settings.sh PROGRAM DATA-DIR
source "$(dirname "$0")/lib.sh"
program="$(realpath "$1")"
data="$(realpath "$2")"

cat >"$settings" <<'INI'
; my settings
[window]
width = 640
height = 480
[sound]
volume = 50   ; not too loud
[keys]
Left Ctrl = space
[mine]
colour = blue
INI

start_display
start_game "$program" --data "$data" --record "$work/record.txt"
geometry="$(xdotool getwindowgeometry "$window" | awk '/Geometry/ { print $2 }')"
[ "$geometry" = 640x480 ] || fail "the window is $geometry, not 640x480"
sleep 1
press Control_L    # bound to Space: leaves the intro
sleep 0.5
press F9 F9        # louder twice
press F11          # fullscreen
sleep 0.5
press Escape
wait_exit 5
[ "$game_status" = 0 ] || fail "exit status $game_status, not 0"

grep -q '^[0-9]* key space$' "$work/record.txt" || fail "Left Ctrl did not type Space: $(cat "$work/record.txt")"
grep -q '^volume = 70   ; not too loud$' "$settings" || fail "the volume was not saved: $(cat "$settings")"
grep -qx 'fullscreen = yes' "$settings" || fail "fullscreen was not saved: $(cat "$settings")"
for kept in '; my settings' 'width = 640' 'Left Ctrl = space' '[mine]' 'colour = blue'; do
  grep -qxF "$kept" "$settings" || fail "'$kept' is gone from the settings: $(cat "$settings")"
done
echo "ok: size, volume and binding taken; volume and fullscreen saved, the rest kept"
