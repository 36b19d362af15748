#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The BELUNA developers
# SPDX-License-Identifier: MIT
# A record watched with --play: it plays in the window at the game's pace
# from the start time its first line gives, under a title that says so,
# the keys typed meanwhile (a fireball, hops) never reach the game, F10
# holds it and lets it go on,
# its shots are not written, and it ends on the screen the headless replay
# of the record shows there (here a game held by the record's own F10,
# whose monsters depend on the start time). Esc then stops it.
#
#   play.sh PROGRAM DATA-DIR
source "$(dirname "$0")/lib.sh"
program="$(realpath "$1")"
data="$(realpath "$2")"

cat >"$work/watch.txt" <<'REC'
# replay: beluna --headless --start 09:15:00 --script watch.txt --max-ticks 82
1 key space
5 key enter
40 shot watched.png
80 key f10
REC
mkdir "$work/here"
cd "$work/here"
start_display
window_title='^BELUNA - Watching a record: Esc stops$'
start_game "$program" --data "$data" --play "$work/watch.txt"
sleep 2
press space 1 3 space   # a fireball and hops, were they the game's
sleep 3.5               # the record's last key came at tick 80, 4.4 s in
press F10               # held
sleep 0.6
press F10               # and on
sleep 0.3
press F12               # a screenshot of where it ended
sleep 0.5
press Escape            # stops it
wait_exit 5
[ "$game_status" = 0 ] || fail "exit status $game_status, not 0"
[ ! -e watched.png ] || fail "watching wrote the record's shot"

expect_screenshots 1 1600x1200
{ grep -v ' shot ' "$work/watch.txt"; echo "120 shot end.png"; echo "121 quit"; } >"$work/end.txt"
"$program" --headless --script "$work/end.txt" --start 09:15:00 --data "$data" --shots "$work" ||
  fail "the headless replay ended with status $?"
expect_sampled "${shots[0]}" "$work/end.png"
echo "ok: the record played to the replay's screen, typed keys ignored, F10 held it, Esc stopped it"
