#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The BELUNA developers
# SPDX-License-Identifier: MIT
# Another window takes the focus in the middle of a session: the game holds
# (its clock stops, as the record's ticks show), the picture dims under
# "Paused", and on return everything goes on where it stopped.
#
#   focus_pause.sh PROGRAM DATA-DIR
source "$(dirname "$0")/lib.sh"
program="$(realpath "$1")"
data="$(realpath "$2")"
command -v xmessage >/dev/null || { echo "skipped: xmessage is missing"; exit 77; }

start_display
start_game "$program" --data "$data" --record "$work/record.txt"
sleep 1
press space  # leave the intro
spaced=$EPOCHREALTIME
sleep 1
shoot "$work/menu.png"

xmessage -name other "another program" &
other_pid=$!
other="$(timeout 10 xdotool search --sync --name '^other$' | head -1)"
xdotool windowfocus --sync "$other"
lost=$EPOCHREALTIME
sleep 1
shoot "$work/paused.png"
sleep 2
xdotool windowfocus --sync "$window"
regained=$EPOCHREALTIME
sleep 1
press Down
downed=$EPOCHREALTIME
sleep 0.5
press Escape  # Esc on the menu ends the program
wait_exit 5
kill "$other_pid" 2>/dev/null || true
[ "$game_status" = 0 ] || fail "exit status $game_status, not 0"

# Dimmed to about half, with the label's light ink in the middle.
brightness() { convert "$1" -colorspace gray -format '%[fx:mean]' info:; }
awk -v m="$(brightness "$work/menu.png")" -v p="$(brightness "$work/paused.png")" \
  'BEGIN { exit !(p < 0.7 * m && p > 0.3 * m) }' || fail "the held picture is not dimmed"
convert "$work/paused.png" -gravity center -crop 30%x10%+0+0 -format '%[fx:maxima]' info: |
  awk '{ exit !($1 > 0.9) }' || fail "no Paused label"

# About 1.5 s of play lie between Space and Down; the 3 s or more held do
# not count: the ticks are at most those of the real time between the keys
# less the time away.
space_tick="$(awk '$2 == "key" && $3 == "space" { print $1; exit }' "$work/record.txt")"
down_tick="$(awk '$2 == "key" && $3 == "down" { print $1; exit }' "$work/record.txt")"
[ -n "$space_tick" ] && [ -n "$down_tick" ] || fail "keys missing from the record: $(cat "$work/record.txt")"
held=$((down_tick - space_tick))
most="$(ticks_unheld "$spaced" "$downed" "$lost" "$regained")"
[ "$held" -le "$most" ] ||
  fail "$held ticks between the keys, at most $most had the clock held: it ran on while held"
[ "$held" -gt 20 ] || fail "only $held ticks between the keys"
echo "ok: held while unfocused ($held ticks between keys 4.5 s apart), dimmed, resumed"
