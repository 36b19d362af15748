#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The BELUNA developers
# SPDX-License-Identifier: MIT
# A session played in the window with --record, screenshots taken with
# PrintScreen, replayed headless with the command the record's first line
# gives: every shot of the replay is, byte for byte, the PNG the window wrote.
#
#   record_replay.sh PROGRAM DATA-DIR
source "$(dirname "$0")/lib.sh"
program="$(realpath "$1")"
data="$(realpath "$2")"

start_display
start_game "$program" --data "$data" --record "$work/record.txt"
sleep 1
press space        # leave the intro
sleep 0.5
press Down Down    # the wand to item 3, and back up: a cue each
press Up Up
press Return       # a game
sleep 1.5
press Right
sleep 0.5
press Print
press space        # a fireball
press 2            # a hop
sleep 0.7
press Print
press Left
sleep 1
press Escape       # give up
sleep 2.5
press Print
press space        # back to the menu
sleep 0.5
press Escape
wait_exit 5
[ "$game_status" = 0 ] || fail "exit status $game_status, not 0"

shots=("$HOME"/Pictures/beluna-*.png)
[ "${#shots[@]}" = 3 ] || fail "${#shots[@]} screenshots, not 3"
grep -c ' shot ' "$work/record.txt" | grep -qx 3 || fail "the record lacks its shots"
first="$(head -1 "$work/record.txt")"
case "$first" in
  "# replay: beluna --headless --script $work/record.txt --start "*) ;;
  *) fail "first line: $first" ;;
esac
mkdir "$work/replay"
cd "$work/replay"
# The first line's command, with this build's program and data.
read -r -a replay <<<"${first#\# replay: beluna }"
"$program" "${replay[@]}" --data "$data" || fail "the replay ended with status $?"
for shot in "${shots[@]}"; do
  cmp "$shot" "$work/replay/$(basename "$shot")" || fail "$(basename "$shot") differs in the replay"
done
echo "ok: ${#shots[@]} screenshots replayed byte for byte"
