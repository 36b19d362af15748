#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The BELUNA developers
# SPDX-License-Identifier: MIT
# beluna.exe of the portable zip in a window under Wine on a private X
# server: a session played with xdotool's keys and recorded (--record), a
# PrintScreen screenshot, F8 for a quieter sound, Esc. The screenshot is in
# the Pictures known folder and the settings file in %APPDATA%\BELUNA holds
# the new volume; the record, replayed headless by the Linux program, gives
# the screenshot's picture pixel for pixel and its palette byte for byte. A
# second window run reads the volume back (F8 once more saves the next step
# down).
#
#   BELUNA_ZIP=ZIP window.sh LINUX-PROGRAM
source "$(dirname "$0")/lib.sh"
linux_program="$(realpath "$1")"
settings_file="$appdata/BELUNA/settings.ini"
record="$work/Ann's record.txt"

cd "$work"
start_game wine "$game/beluna.exe" --record "$(windows_path "$record")"
sleep 2
press space        # leave the intro
sleep 0.5
press Return       # a game
sleep 1.5
press Right
sleep 0.5
press Print
press F8           # quieter, saved
sleep 0.5
press Escape       # give up
sleep 2
press space        # back to the menu
sleep 0.5
press Escape
wait_exit 10
[ "$game_status" = 0 ] || fail "exit status $game_status, not 0"

# The screenshot is named on standard error; it is in the Pictures known
# folder (which Wine may link to the home).
said="$(sed -n 's/^beluna: screenshot //p' "$work/stderr" | tr -d '\r')"
pictures="C:\\users\\$windows_user\\Pictures\\"
case "$said" in
  "$pictures"beluna-*.png) ;;
  *) fail "the screenshot is not in the Pictures folder: '$said'" ;;
esac
shots=("$WINEPREFIX/drive_c/users/$windows_user/Pictures/${said#"$pictures"}")
[ -f "${shots[0]}" ] || fail "no screenshot at ${shots[0]}"
size="$(identify -format '%wx%h' "${shots[0]}")"
[ "$size" = 1600x1200 ] || fail "the screenshot is $size, not 1600x1200"
grep -qx 'volume = 90' "$settings_file" || fail "the volume was not saved: $(cat "$settings_file" 2>&1)"

# The record replayed headless here, from its first line's start and
# length (its names are Windows' own).
mkdir "$work/replay"
sed '1d' "$record" >"$work/replay/script.txt"
first="$(head -1 "$record")"
start="$(echo "$first" | sed -n 's/.*--start \([0-9:]*\).*/\1/p')"
ticks="$(echo "$first" | sed -n 's/.*--max-ticks *\([0-9]*\).*/\1/p')"
[ -n "$start" ] && [ -n "$ticks" ] || fail "the record's first line: $first"
(cd "$work/replay" && "$linux_program" --headless --start "$start" --script script.txt \
  --max-ticks "$ticks" --data "$game/data") || fail "the record did not replay on Linux"
replayed=("$work"/replay/*.png)
[ "${#replayed[@]}" = 1 ] || fail "the replay wrote ${#replayed[@]} shots, not 1"
expect_sampled "${shots[0]}" "${replayed[0]}"
palette() {
  local at
  at="$(LC_ALL=C grep -obUa PLTE "$1" | head -1 | cut -d: -f1)"
  tail -c +"$((at + 5))" "$1" | head -c 768
}
cmp <(palette "${shots[0]}") <(palette "${replayed[0]}") || fail "the palettes differ"

# A second run starts at the saved volume: F8 saves the step below it.
start_game wine "$game/beluna.exe"
sleep 2
press F8
sleep 0.5
press Escape Escape
wait_exit 10
grep -qx 'volume = 80' "$settings_file" || fail "the saved volume was not read back: $(cat "$settings_file")"
echo "ok: the window's screenshot in Pictures is the Linux replay's shot; settings saved in %APPDATA%\\BELUNA and read back"
