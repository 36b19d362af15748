#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The BELUNA developers
# SPDX-License-Identifier: MIT
# beluna.exe of the portable zip in a window under Wine on a private X
# server, and the Linux program in a window beside it: in each a session
# played with xdotool's keys and recorded (--record, in a folder with a
# blank; on Windows a drive-relative name), a PrintScreen screenshot, Esc. The Windows screenshot is in the
# Pictures known folder and F8 there saved a quieter volume in
# %APPDATA%\BELUNA\settings.ini.
# Then the record matrix: each record replayed on Linux, under Wine and in
# the page, on the system it was made on by its own first line as that
# system's prompt reads it (sh on Linux, cmd on Windows), elsewhere from the
# line's start and length: every replay gives the same shots, and each
# session's shot is its screenshot's picture, pixel for pixel and its
# palette byte for byte.
# Last, the settings file, rewritten in UTF-16 as Notepad saves it, is read
# by a second window run, whose F8 saves the next step down in UTF-16.
#
#   BELUNA_ZIP=ZIP window.sh LINUX-PROGRAM
source "$(dirname "$0")/lib.sh"
linux_program="$(realpath "$1")"
here="$(cd "$(dirname "$0")" && pwd)"
settings_file="$appdata/BELUNA/settings.ini"
records="$work/Ann Lee"
mkdir -p "$records"
linux_record="$records/linux's record.txt"
wine_record="$records/wine's record.txt"

# A short session: a game, a step right, a screenshot, given up, the menu.
session() {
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
}

# The record named relative to the working folder of drive Z: (this one),
# which its first line names whole.
cd "$work"
start_game wine "$game/beluna.exe" --record "Z:${wine_record#"$work/"}"
session
# The screenshot is named on standard error; it is in the Pictures known
# folder (which Wine may link to the home).
said="$(sed -n 's/^beluna: screenshot //p' "$work/stderr" | tr -d '\r')"
pictures="C:\\users\\$windows_user\\Pictures\\"
case "$said" in
  "$pictures"beluna-*.png) ;;
  *) fail "the screenshot is not in the Pictures folder: '$said'" ;;
esac
wine_shot="$WINEPREFIX/drive_c/users/$windows_user/Pictures/${said#"$pictures"}"
[ -f "$wine_shot" ] || fail "no screenshot at $wine_shot"
size="$(identify -format '%wx%h' "$wine_shot")"
[ "$size" = 1600x1200 ] || fail "the screenshot is $size, not 1600x1200"
grep -qx 'volume = 90' "$settings_file" || fail "the volume was not saved: $(cat "$settings_file" 2>&1)"

start_game "$linux_program" --data "$game/data" --record "$linux_record"
session
# The Linux screenshot: the one in the home's Pictures that Wine's is not
# (Wine may keep its Pictures there too).
linux_shot=""
for shot in "$HOME"/Pictures/beluna-*.png; do
  [ -f "$shot" ] && [ "$(realpath "$shot")" != "$(realpath "$wine_shot")" ] && linux_shot="$shot"
done
[ -n "$linux_shot" ] || fail "the Linux session wrote no screenshot"

# The first lines as each system's prompt quotes them.
first_line() { head -1 "$1" | tr -d '\r'; }
case "$(first_line "$wine_record")" in
  "# replay: beluna --headless --start "*" --script \"$(windows_path "$wine_record")\" --max-ticks "*) ;;
  *) fail "the Windows record's first line: $(first_line "$wine_record")" ;;
esac
case "$(first_line "$linux_record")" in
  "# replay: beluna --headless --start "*" --data '$game/data' --script '$records/linux'\\''s record.txt' --max-ticks "*) ;;
  *) fail "the Linux record's first line: $(first_line "$linux_record")" ;;
esac
# The start and the length a record's first line gives.
start_of() { first_line "$1" | sed -n 's/.*--start \([0-9:]*\).*/\1/p'; }
ticks_of() { first_line "$1" | sed -n 's/.*--max-ticks *\([0-9]*\).*/\1/p'; }

# replay NAME COMMAND...: runs a replay in the fresh folder $work/NAME, and
# the hashes of the shots it wrote there into $work/NAME.hashes.
replay() {
  local name="$1"
  shift
  mkdir "$work/$name"
  (cd "$work/$name" && "$@") >"$work/$name.out" 2>&1 ||
    fail "the replay $name failed: $(cat "$work/$name.out")"
  node "$here/shot_hash.mjs" "$work/$name"/*.png | sort >"$work/$name.hashes"
  [ -s "$work/$name.hashes" ] || fail "the replay $name wrote no shot"
}
# The Windows record at cmd's prompt, from a batch file holding its first
# line, beluna found on the PATH (beluna.com).
cmd_replay() {
  first_line "$wine_record" | sed 's/^# replay: //' >replay.bat
  printf '\r\nexit /b %%errorlevel%%\r\n' >>replay.bat
  WINEPATH="$(windows_path "$game")" wine cmd /c replay.bat
  rm replay.bat
}
linux_replay() {
  "$linux_program" --headless --start "$(start_of "$1")" --max-ticks "$(ticks_of "$1")" \
    --data "$game/data" --script "$1"
}
wine_replay() {
  wine "$game/beluna.com" --headless --start "$(start_of "$1")" --max-ticks "$(ticks_of "$1")" \
    --script "$(windows_path "$1")"
}
# The Linux record's own line, as sh reads it.
sh_replay() {
  replay_record "$linux_record" "$linux_program"
  cat "$work/replay.err" >&2
  return "$replay_status"
}
replay linux-on-linux sh_replay
replay linux-on-windows wine_replay "$linux_record"
replay windows-on-windows cmd_replay
replay windows-on-linux linux_replay "$wine_record"

# The page, where it can run: both records, the hashes of each.
status=0
node "$here/page_replay.mjs" "$linux_record" "$wine_record" >"$work/page.out" 2>&1 || status=$?
case "$status" in
  0)
    sed -n "/^# linux's record.txt 0$/,/^# /p" "$work/page.out" | grep -v '^#' | sort >"$work/linux-in-page.hashes"
    sed -n "/^# wine's record.txt 0$/,\$p" "$work/page.out" | grep -v '^#' | sort >"$work/windows-in-page.hashes"
    page="and in the page"
    ;;
  77) page="(the page not run: $(tail -1 "$work/page.out"))" ;;
  *) fail "the page's replays: $(cat "$work/page.out")" ;;
esac

# The 768 bytes of a PNG's palette.
palette() {
  local at
  at="$(LC_ALL=C grep -obUa PLTE "$1" | head -1 | cut -d: -f1)"
  tail -c +"$((at + 5))" "$1" | head -c 768
}
for made in linux windows; do
  for replayed in "$made-on-linux" "$made-on-windows" "$made-in-page"; do
    [ -f "$work/$replayed.hashes" ] || continue
    diff "$work/$made-on-$made.hashes" "$work/$replayed.hashes" >&2 ||
      fail "the $made record's replay $replayed gives other shots"
  done
  shot="$linux_shot"
  [ "$made" = windows ] && shot="$wine_shot"
  replayed=("$work/$made-on-$made"/*.png)
  [ "${#replayed[@]}" = 1 ] || fail "the $made record's replay wrote ${#replayed[@]} shots, not 1"
  [ "$(basename "${replayed[0]}")" = "$(basename "$shot")" ] ||
    fail "the $made record names its shot $(basename "${replayed[0]}"), not $(basename "$shot")"
  expect_sampled "$shot" "${replayed[0]}"
  cmp <(palette "$shot") <(palette "${replayed[0]}") || fail "the $made screenshot's palette differs"
done

# Notepad's "Unicode": UTF-16 little-endian after its byte order mark, CR LF.
{ printf '\xff\xfe'; sed 's/$/\r/' "$settings_file" | iconv -f UTF-8 -t UTF-16LE; } >"$work/utf16.ini"
cp "$work/utf16.ini" "$settings_file"
start_game wine "$game/beluna.exe"
sleep 2
press F8
sleep 0.5
press Escape Escape
wait_exit 10
[ "$(head -c 2 "$settings_file" | od -An -tx1 | tr -d ' ')" = fffe ] ||
  fail "the settings file is no longer UTF-16: $(od -c "$settings_file" | head -3)"
iconv -f UTF-16 -t UTF-8 "$settings_file" | tr -d '\r' | grep -qx 'volume = 80' ||
  fail "the UTF-16 volume was not read back and saved: $(iconv -f UTF-16 -t UTF-8 "$settings_file")"
echo "ok: records made on Linux and Windows replay to the screenshots' pictures on both systems $page; the UTF-16 settings file read and saved in UTF-16"
