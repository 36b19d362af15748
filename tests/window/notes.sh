#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The BELUNA developers
# SPDX-License-Identifier: MIT
# What the window says where the player looks, in its top left corner, as
# well as on standard error: at the first start where the menu is; a
# settings file's lines it could not take; a file it could not read at
# all, and a save that fails, with the reason.
#
#   notes.sh PROGRAM DATA-DIR
source "$(dirname "$0")/lib.sh"
program="$(realpath "$1")"
data="$(realpath "$2")"

# Whether the grey inside of a note's box fills a fifth of the band of the
# screenshot $1 from $2 % of its height, 3 % tall, and from $3 % of its
# width to 90 %: 1 or 0.
box_in() {
  local size
  size="$(identify -format '%w %h' "$1")"
  convert "$1" -crop "$((90 - ${3:-0}))%x3%+$((${size% *} * ${3:-0} / 100))+$((${size#* } * $2 / 100))" \
    +repage -fill black +opaque '#515151' -fill white -opaque '#515151' \
    -format '%[fx:mean > 0.2]' info:
}
# The note's lines after a screenshot to $1: "10" for one, "11" for two,
# "00" for none (its box reaches the band under the first line only with a
# second). The picture fills the 4:3 window.
shown() {
  shoot "$1"
  echo "$(box_in "$1" 5)$(box_in "$1" 13)"
}
quit_by_menu() {
  press F1 Up Return
  wait_exit 5
  [ "$game_status" = 0 ] || fail "exit status $game_status, not 0"
}

start_display
rm -f "$settings"
start_game "$program" --data "$data"
sleep 1
[ "$(shown "$work/first.png")" = 10 ] || fail "no one-line note at the first start"
sleep 5
[ "$(shown "$work/gone.png")" = 00 ] || fail "the first start's note stayed"
quit_by_menu
[ ! -s "$work/stderr" ] || fail "the first start said: $(cat "$work/stderr")"

printf '[window]\nwidth = 1\n[sound]\nloud = yes\n' >"$settings"
start_game "$program" --data "$data"
sleep 1
[ "$(shown "$work/damaged.png")" = 11 ] || fail "no note of the lines not understood"
quit_by_menu
[ "$(grep -c "^beluna: $settings:[24]: " "$work/stderr")" = 2 ] ||
  fail "the two lines are not on standard error: $(cat "$work/stderr")"

rm -f "$settings"
mkdir "$settings"
start_game "$program" --data "$data"
sleep 1
[ "$(shown "$work/unread.png")" != 00 ] || fail "no note of a file not read"
sleep 5
press F8  # quieter: the save fails
sleep 0.5
# Wide with its reason, not the narrow note of the new volume.
shoot "$work/unsaved.png"
[ "$(box_in "$work/unsaved.png" 5 60)" = 1 ] || fail "no note of the failed save and its reason"
quit_by_menu
grep -q "^beluna: cannot save \[sound\] volume and \[sound\] mute in $settings: " "$work/stderr" ||
  fail "the failed save is not on standard error: $(cat "$work/stderr")"
echo "ok: notes at the first start, of damaged and unread settings and of a failed save"
