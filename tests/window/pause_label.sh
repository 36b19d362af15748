#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The BELUNA developers
# SPDX-License-Identifier: MIT
# F10 in a game: the window shows "Paused" over the dimmed picture until the
# key that ends the pause, while the game's own screen stays as it is: a
# screenshot in the pause, and the shot of that tick in the record's
# headless replay, have no label.
#
#   pause_label.sh PROGRAM DATA-DIR
source "$(dirname "$0")/lib.sh"
program="$(realpath "$1")"
data="$(realpath "$2")"

# The middle of a screenshot $1 is the label's box: the grey of its inside.
labelled() {
  awk -v grey="$(share_of "$1" '#515151' 20%x6%+0+0)" 'BEGIN { exit !(grey > 0.3) }'
}
brightness() { convert "$1" -colorspace gray -format '%[fx:mean]' info:; }

start_display
start_game "$program" --data "$data" --record "$work/record.txt"
sleep 1
press space   # leave the intro
sleep 1
press Return  # an easy game
sleep 1.5
shoot "$work/play.png"
labelled "$work/play.png" && fail "a label in play"
press F10
sleep 1
shoot "$work/paused.png"
labelled "$work/paused.png" || fail "no Paused label in the game's pause"
awk -v p="$(brightness "$work/paused.png")" -v g="$(brightness "$work/play.png")" \
  'BEGIN { exit !(p < 0.8 * g) }' || fail "the paused picture is not dimmed"
press Print   # the game's screen in its pause
sleep 1
press Left    # ends the pause, and does nothing else
sleep 0.5
shoot "$work/after.png"
labelled "$work/after.png" && fail "the label stayed after the key that ended the pause"
press Escape  # give up
sleep 3
press space   # the end panel
sleep 1
press Escape  # Esc on the menu ends the program
wait_exit 5
[ "$game_status" = 0 ] || fail "exit status $game_status, not 0"

expect_screenshots 1 1600x1200
labelled "${shots[0]}" && fail "the screenshot in the pause has the label"
read -r -a replay <<<"$(head -1 "$work/record.txt" | sed 's/^# replay: beluna //')"
(cd "$work" && "$program" "${replay[@]}" --data "$data") || fail "the replay ended with status $?"
shot="$(awk '$2 == "shot" { print $3 }' "$work/record.txt")"
expect_sampled "${shots[0]}" "$work/$shot"
echo "ok: Paused shown in the game's pause and gone at its key; its screen and shot unchanged"
