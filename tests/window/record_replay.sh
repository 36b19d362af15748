#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The BELUNA developers
# SPDX-License-Identifier: MIT
# A session played in the window with --record (its name with a blank and a
# quote), screenshots taken with PrintScreen, replayed headless with the
# command the record's first line gives, read by the shell as it stands:
# every screenshot is the picture as the player sees it, 1600 x 1200, and
# sampled back it is, pixel for pixel and register for register, the shot
# the replay writes.
#
#   record_replay.sh PROGRAM DATA-DIR
source "$(dirname "$0")/lib.sh"
program="$(realpath "$1")"
data="$(realpath "$2")"

record="$work/Ann's record.txt"
start_display
start_game "$program" --data "$data" --record "$record"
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

expect_screenshots 3 1600x1200
grep -c ' shot ' "$record" | grep -qx 3 || fail "the record lacks its shots"
first="$(head -1 "$record")"
case "$first" in
  "# replay: beluna --headless --start "*" --data $data --script '$work/Ann'\\''s record.txt' --max-ticks "*) ;;
  *) fail "first line: $first" ;;
esac
mkdir "$work/replay"
cd "$work/replay"
replay_record "$record" "$program"
[ "$replay_status" = 0 ] || fail "the replay ended with status $replay_status: $(cat "$work/replay.err")"

# The 768 bytes of a PNG's palette.
palette() {
  local at
  at="$(LC_ALL=C grep -obUa PLTE "$1" | head -1 | cut -d: -f1)"
  tail -c +"$((at + 5))" "$1" | head -c 768
}
for shot in "${shots[@]}"; do
  name="$(basename "$shot")"
  expect_sampled "$shot" "$work/replay/$name"
  cmp <(palette "$shot") <(palette "$work/replay/$name") || fail "$name has another palette than the replay's shot"
done
echo "ok: ${#shots[@]} screenshots of 1600 x 1200 sampled back to the replay's shots"
