#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The BELUNA developers
# SPDX-License-Identifier: MIT
# The keys the machine keeps for itself, bound in the settings file as a
# desktop that takes PrintScreen and the volume keys needs them: F12 takes
# a screenshot as PrintScreen does, a key bound to screenshot or quieter
# does that, and the machine's own F7 bound to a game key types it. None
# of the actions reaches the game.
#
#   machine_keys.sh PROGRAM DATA-DIR
source "$(dirname "$0")/lib.sh"
program="$(realpath "$1")"
data="$(realpath "$2")"

cat >"$settings" <<'INI'
[keys]
F5 = screenshot
F6 = quieter
F7 = 2
INI

start_display
start_game "$program" --data "$data" --record "$work/record.txt"
sleep 1
press space        # leave the intro
sleep 0.5
press F12          # a screenshot
sleep 0.3
press F5           # another
sleep 0.3
press F6           # quieter: 90
press F7           # types 2, which the menu passes over
sleep 0.3
press Escape
wait_exit 5
[ "$game_status" = 0 ] || fail "exit status $game_status, not 0"

expect_screenshots 2 1600x1200
grep -qx 'volume = 90' "$settings" || fail "F6 did not save the volume 90: $(cat "$settings")"
keys="$(grep -o ' key .*' "$work/record.txt" | tr '\n' ' ')"
[ "$keys" = " key space  key 2  key esc " ] || fail "the game got the keys:$keys"
[ "$(grep -c ' shot ' "$work/record.txt")" = 2 ] || fail "the record lacks its shots"
echo "ok: F12 and F5 took screenshots, F6 saved the volume 90, F7 typed 2"
