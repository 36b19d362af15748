#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The BELUNA developers
# SPDX-License-Identifier: MIT
# The game's process held up for a third of a second (SIGSTOP, then
# SIGCONT): the clock makes up none of the ticks it missed. It takes the
# next at once and then one a tick period, as the record's ticks of two keys
# show: as many ticks lie between them as their time apart holds, less the
# stall. Played back to back, the missed ticks would add six more.
#
#   stall.sh PROGRAM DATA-DIR
source "$(dirname "$0")/lib.sh"
program="$(realpath "$1")"
data="$(realpath "$2")"

start_display
start_game "$program" --data "$data" --record "$work/record.txt"
now() { date +%s%N; }
sleep 1
press space  # leave the intro for the menu, which ignores x
sleep 1
a0="$(now)"; xdotool key x; a1="$(now)"
sleep 0.3
stop="$(now)"; kill -STOP "$game_pid"
sleep 0.35
kill -CONT "$game_pid"; cont="$(now)"
sleep 0.6
b0="$(now)"; xdotool key x; b1="$(now)"
sleep 0.3
press Escape  # Esc on the menu ends the program
wait_exit 5
[ "$game_status" = 0 ] || fail "exit status $game_status, not 0"

read -r a b < <(awk '$2 == "key" && $3 == "x" { printf "%s ", $1 } END { print "" }' "$work/record.txt")
[ -n "${b:-}" ] || fail "the two keys are missing from the record: $(cat "$work/record.txt")"
# Ticks the keys' time apart holds without the stall: at least from the end
# of the first press to the start of the second, at most from the start of
# the first to the end of the second, and one for the tick taken at once
# after the stall; a key enters as the next tick begins.
awk -v taken=$((b - a)) -v a0="$a0" -v a1="$a1" -v b0="$b0" -v b1="$b1" -v stall=$((cont - stop)) '
  BEGIN {
    period = 65536 / 1193182 * 1e9
    least = (b0 - a1 - stall) / period - 1
    most = (b1 - a0 - stall) / period + 3
    printf "%d ticks between the keys, %.1f to %.1f expected beside a stall of %.0f ms\n",
      taken, least, most, stall / 1e6
    exit !(taken >= least - 2 && taken <= most)
  }' || fail "the clock did not go on at one tick a period after the stall"
echo "ok: after a stall the clock took the next tick at once and then one a period"
