#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The BELUNA developers
# SPDX-License-Identifier: MIT
# A record that the disk stops taking (here a limit of 1 KiB on the files
# the game writes): the window says so and plays on, the record keeps its
# whole lines only and still replays, and the session ends with status 2.
#
#   record_full.sh PROGRAM DATA-DIR
source "$(dirname "$0")/lib.sh"
program="$(realpath "$1")"
data="$(realpath "$2")"

record="$work/record.txt"
start_display
# The limit's signal is the game's to ignore: it would end it at once.
start_game bash -c 'ulimit -f 1; exec "$@"' game "$program" --data "$data" --record "$record"
sleep 1
press space        # leave the intro
sleep 0.5
for _ in $(seq 40); do press Down Up; done
running || fail "the game ended when the record stopped"
press Escape
wait_exit 5
[ "$game_status" = 2 ] || fail "exit status $game_status, not 2"
grep -q "^beluna: the record $record stopped: File too large$" "$work/stderr" ||
  fail "the record's stop was not said"
size="$(stat -c %s "$record")"
[ "$size" -le 1024 ] || fail "the record is $size bytes"
[ "$(tail -c 1 "$record" | od -An -c | tr -d ' ')" = '\n' ] || fail "the record ends inside a line"
mkdir "$work/replay"
cd "$work/replay"
replay_record "$record" "$program"
# Cut short, it runs to one past its last line's tick.
[ "$replay_status" = 3 ] || fail "the replay ended with status $replay_status: $(cat "$work/replay.err")"
echo "ok: the record stopped at $size bytes with whole lines, said so, and the session ended with 2"
