#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The BELUNA developers
# SPDX-License-Identifier: MIT
# The player's menu in a window: it opens with F1, the keyboard's Menu key
# and a key bound to it; while it is open the game holds (the record shows
# no tick passing) and nothing typed reaches the game; the mouse points and
# clicks in it. Each entry's change reaches the settings file, and the next
# run reads it back: its speed, its bound key, and the same values in its
# menu.
#
#   menu.sh PROGRAM DATA-DIR
source "$(dirname "$0")/lib.sh"
program="$(realpath "$1")"
data="$(realpath "$2")"

# A screen of the window's own size: fullscreen there needs no window
# manager to fill it.
start_display -screen 0 960x720x24
start_game "$program" --data "$data" --record "$work/first.txt"
sleep 1
press space       # leave the intro
spaced=$EPOCHREALTIME
sleep 1
press F1          # open the menu
opened=$EPOCHREALTIME
sleep 0.5
menu_shown "$work/f1.png" || fail "F1 did not open the menu"
press a 1 x       # typed into the menu: nothing reaches the game
sleep 2.5
press Escape      # and closed
closed=$EPOCHREALTIME
sleep 0.5
menu_shown "$work/closed.png" && fail "Esc did not close the menu"
press Down        # the title menu's wand
downed=$EPOCHREALTIME
sleep 0.3
press Menu        # the keyboard's own menu key
sleep 0.5
menu_shown "$work/menukey.png" || fail "the Menu key did not open the menu"
# The mouse: a click on Resume, the first entry, closes it. The box is as
# tall as its eleven entries (Best times among them) and stands in the
# middle: Resume's row is rows 40 to 51 of the 200.
geometry="$(xdotool getwindowgeometry "$window" | awk '/Geometry/ { print $2 }')"
width="${geometry%x*}" height="${geometry#*x}"
xdotool mousemove --window "$window" $((width * 100 / 320)) $((height * 46 / 200))
sleep 0.3
xdotool click --window "$window" 1
sleep 0.5
menu_shown "$work/clicked.png" && fail "a click on Resume did not close the menu"

# Every setting changed in the menu, from its first entry: volume 80, the
# sound off, square pixels, whole scaling, 70 %, Menu bound to F5, and
# fullscreen.
press F1
press Down Down Down Left Left  # volume
press Up Return                 # sound off
press Down Down Down Right      # pixel shape
press Down Right                # scaling
press Down Left Left Left       # game speed
press Down Return               # controls
press Down Down Down Down Down Down Down Down Down Down Down Return  # Menu
press F5
press Escape                    # back on Controls
press Up Up Up Up Return        # fullscreen
press Up Up Up Up               # on Resume, as the menu opens
sleep 1
menu_shown "$work/changed.png" || fail "the menu is gone after the changes"
press Up Return                 # Quit
wait_exit 5
[ "$game_status" = 0 ] || fail "exit status $game_status, not 0"
grep -q '^[0-9]* quit$' "$work/first.txt" || fail "Quit is not the record's last line"

for entry in 'volume = 80' 'mute = yes' 'aspect = square' 'scaling = whole' 'speed = 70' \
  'F5 = menu' 'fullscreen = yes'; do
  grep -qxF "$entry" "$settings" || fail "'$entry' is not in the settings: $(cat "$settings")"
done

# Held: the ticks between Space and Down are those of the real time
# between them less the 3 s or more the menu was open; nothing typed in the
# menu was recorded.
space="$(awk '$3 == "space" { print $1; exit }' "$work/first.txt")"
down="$(awk '$3 == "down" { print $1; exit }' "$work/first.txt")"
[ -n "$space" ] && [ -n "$down" ] || fail "keys missing from the record: $(cat "$work/first.txt")"
ticks=$((down - space))
most="$(ticks_unheld "$spaced" "$downed" "$opened" "$closed")"
[ "$ticks" -le "$most" ] ||
  fail "$ticks ticks between the keys, at most $most had the clock held: it ran on while the menu was open"
[ "$ticks" -gt 10 ] || fail "only $ticks ticks between the keys"
grep -Eq ' key (a|1|x)$' "$work/first.txt" && fail "keys typed into the menu reached the game"

# The next run reads it all back: its record starts at 70 %, F5 opens the
# menu, and the menu shows the same values.
start_game "$program" --data "$data" --record "$work/second.txt"
sleep 1
press space
sleep 1
press F5
sleep 0.5
menu_shown "$work/again.png" || fail "F5, bound to the menu, did not open it"
convert "$work/changed.png" -gravity center -crop 60%x40%+0+0 +repage "$work/changed-box.png"
convert "$work/again.png" -gravity center -crop 60%x40%+0+0 +repage "$work/again-box.png"
differing="$(compare -metric AE "$work/changed-box.png" "$work/again-box.png" null: 2>&1 || true)"
[ "$differing" = 0 ] || fail "the next run's menu shows other values ($differing pixels differ)"
press Escape Escape
wait_exit 5
head -2 "$work/second.txt" | grep -qx '# speed 70% from tick 0' ||
  fail "the next run does not play at 70 %: $(head -3 "$work/second.txt")"
echo "ok: F1, Menu and a bound key open the menu; it holds the game; every change saved and read back"
