#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The BELUNA developers
# SPDX-License-Identifier: MIT
# A fatal error in a window started without a terminal (as from the desktop
# entry): the report is drawn in the window and stays there until a key; the
# run then ends with status 1.
#
#   fatal_report.sh PROGRAM DATA-DIR
source "$(dirname "$0")/lib.sh"
program="$(realpath "$1")"
data="$(realpath "$2")"

# A data directory without its text table: error 53 as the game starts.
cp -r "$data" "$work/data"
rm "$work/data/texts.dat"
start_display
start_game "$program" --data "$work/data"

within 10 grep -q "File not found in module BELUNA" "$work/stdout" || fail "no report on standard output"
# The report's white text (register 15) shows in the window, and stays.
report_shown() { awk -v w="$(white_share "$work/report.png")" 'BEGIN { exit !(w > 0.0005) }'; }
within 10 report_shown || fail "no report text in the window"
sleep 1
running || fail "the report did not wait: $(cat "$work/stderr")"

press space
wait_exit 5
[ "$game_status" = 1 ] || fail "exit status $game_status, not 1"
echo "ok: the report waited for a key, then the run ended with status 1"
