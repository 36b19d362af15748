#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The BELUNA developers
# SPDX-License-Identifier: MIT
# A record that the disk stops taking (here a limit of 1 KiB on the files
# the game writes, whose signal the game ignores): the window says so and
# plays on, the record keeps its whole lines only and still replays, and
# the session ends with status 2. A screenshot and a settings save under
# the same limit fail whole and say so: no picture is left, and the
# settings file (written in place, as its second hard link asks, and 1 KiB
# long already) is as it was.
#
#   record_full.sh PROGRAM DATA-DIR
source "$(dirname "$0")/lib.sh"
program="$(realpath "$1")"
data="$(realpath "$2")"

record="$work/record.txt"
{ printf '[sound]\nvolume = 0\n'; printf '; %.0s' $(seq 600); } | head -c 1023 >"$settings"
echo >>"$settings"
ln "$settings" "$work/settings-backup.ini"
cp "$settings" "$work/settings-before.ini"
start_display
# The limit's signal is the game's to ignore: it would end it at once.
start_game bash -c 'ulimit -f 1; exec "$@"' game "$program" --data "$data" --record "$record"
sleep 1
press space        # leave the intro
sleep 0.5
for _ in $(seq 40); do press Down Up; done
running || fail "the game ended when the record stopped"
press Print        # a screenshot past the limit
press F9           # louder: the settings file would pass the limit
sleep 0.5
running || fail "the game ended at the screenshot or the save"
press Escape
wait_exit 5
[ "$game_status" = 2 ] || fail "exit status $game_status, not 2"
grep -q "^beluna: the record $record stopped: File too large$" "$work/stderr" ||
  fail "the record's stop was not said"
size="$(stat -c %s "$record")"
[ "$size" -le 1024 ] || fail "the record is $size bytes"
[ "$(tail -c 1 "$record" | od -An -c | tr -d ' ')" = '\n' ] || fail "the record ends inside a line"
grep -q "^beluna: no screenshot in $HOME/Pictures: File too large$" "$work/stderr" ||
  fail "the screenshot's failure was not said"
ls "$HOME"/Pictures/*.png >/dev/null 2>&1 && fail "a screenshot was left: $(ls "$HOME/Pictures")"
grep -q "^beluna: cannot save \[sound\] volume and \[sound\] mute in $settings: File too large$" \
  "$work/stderr" || fail "the settings' failure was not said"
cmp -s "$settings" "$work/settings-before.ini" || fail "the settings file changed: $(head -3 "$settings")"
mkdir "$work/replay"
cd "$work/replay"
replay_record "$record" "$program"
# Cut short, it runs to one past its last line's tick.
[ "$replay_status" = 3 ] || fail "the replay ended with status $replay_status: $(cat "$work/replay.err")"
echo "ok: the record stopped at $size bytes with whole lines, a screenshot and a save failed whole, each said, and the session ended with 2"
