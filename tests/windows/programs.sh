#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The BELUNA developers
# SPDX-License-Identifier: MIT
# The programs of the portable zip as Windows sees them, read from the
# files themselves: each one's application manifest (per-monitor v2 DPI
# awareness, long paths, UTF-8, the supported Windows versions), its own
# description and original file name, and the icon with its 256-pixel
# image. Then the console twins at an interactive command prompt (cmd in a
# terminal, as a player types): beluna finds beluna.com, whose lines come
# before the next prompt and whose status is %errorlevel%.
#
#   BELUNA_ZIP=ZIP programs.sh
source "$(dirname "$0")/lib.sh"
command -v wrestool >/dev/null || fail "wrestool is missing (scripts/setup.sh windows installs icoutils)"
command -v tmux >/dev/null || fail "tmux is missing (scripts/setup.sh windows installs it)"
source_tree="$(dirname "$0")/../.."

# The value of the version resource's string $2 in the program $1.
version_string() { wrestool -x --raw --type=16 "$1" | strings -el | grep -A1 -x "$2" | sed -n 2p; }

for program in beluna.exe beluna.com beluna-emu.exe beluna-emu.com; do
  file="$game/$program"
  [ -f "$file" ] || fail "the zip has no $program"
  manifest="$(wrestool -x --raw --type=24 --name=1 "$file" | tr -d '\r\n')"
  for setting in \
    '<dpiAwareness xmlns="http://schemas.microsoft.com/SMI/2016/WindowsSettings">PerMonitorV2, PerMonitor</dpiAwareness>' \
    '<dpiAware xmlns="http://schemas.microsoft.com/SMI/2005/WindowsSettings">true/pm</dpiAware>' \
    '<longPathAware xmlns="http://schemas.microsoft.com/SMI/2016/WindowsSettings">true</longPathAware>' \
    '<activeCodePage xmlns="http://schemas.microsoft.com/SMI/2019/WindowsSettings">UTF-8</activeCodePage>' \
    '<supportedOS Id="{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"/>' \
    '<requestedExecutionLevel level="asInvoker" uiAccess="false"/>'; do
    [[ "$manifest" == *"$setting"* ]] || fail "$program's manifest lacks $setting: $manifest"
  done
  [ "$(version_string "$file" OriginalFilename)" = "$program" ] ||
    fail "$program's original file name: $(version_string "$file" OriginalFilename)"
  version_string "$file" FileDescription >>"$work/descriptions"
  wrestool -x --type=14 "$file" >"$work/icon.ico"
  identify -format '%w ' "$work/icon.ico" | grep -qw 256 ||
    fail "$program's icon has no 256-pixel image: $(identify -format '%w ' "$work/icon.ico")"
done
[ "$(sort -u "$work/descriptions" | wc -l)" = 4 ] ||
  fail "the programs are not told apart by their descriptions: $(cat "$work/descriptions")"
[ "$(head -1 "$work/descriptions")" = BELUNA ] || fail "beluna.exe is not described as BELUNA"
# A console twin is its windowed program built for the console subsystem.
subsystem() { x86_64-w64-mingw32-objdump -p "$1" | sed -n 's/^Subsystem.*(\(.*\))$/\1/p'; }
for program in beluna beluna-emu; do
  [ "$(subsystem "$game/$program.com")" = "Windows CUI" ] || fail "$program.com is not a console program"
  [ "$(subsystem "$game/$program.exe")" = "Windows GUI" ] || fail "$program.exe is not a windowed program"
done

# cmd in a terminal of tmux's, in the game's folder.
socket="beluna-test-$$"
trap 'tmux -L "$socket" kill-server 2>/dev/null || true; wineserver -k 2>/dev/null || true; cleanup' EXIT
tmux -L "$socket" new-session -d -s prompt -x 200 -y 50 \
  "cd '$game' && WINEPREFIX='$WINEPREFIX' WINEDEBUG=-all wine cmd"
# What the terminal shows, blank lines left out, in $work/screen; true
# when it ends with a prompt after $1 others.
prompts_after() {
  tmux -L "$socket" capture-pane -p -t prompt | grep -v '^$' >"$work/screen"
  [ "$(grep -c 'BELUNA>' "$work/screen")" -gt "$1" ] && tail -1 "$work/screen" | grep -q 'BELUNA>$'
}
within 60 prompts_after 0 || fail "cmd showed no prompt: $(cat "$work/screen")"
typed=0
for command in 'beluna --bogus' 'echo status %errorlevel%' 'beluna-emu --version' 'echo status %errorlevel%'; do
  tmux -L "$socket" send-keys -t prompt "$command" Enter
  typed=$((typed + 1))
  within 30 prompts_after "$typed" || fail "the prompt did not come back after '$command': $(cat "$work/screen")"
done
version="$(cmake -DSOURCE="$source_tree" -P "$source_tree/cmake/version.cmake")"
diff <(printf '%s\n' '>beluna --bogus' "beluna: unknown option '--bogus'" \
  "Try 'beluna --help' for the options." '>echo status %errorlevel%' 'status 2' \
  '>beluna-emu --version' "beluna $version" '>echo status %errorlevel%' 'status 0' '>') \
  <(grep -v '^Microsoft Windows' "$work/screen" | sed 's/^.*BELUNA>/>/') ||
  fail "the prompt shows otherwise"
echo "ok: four programs with their manifests, descriptions and 256-pixel icons; beluna at the prompt is beluna.com, its lines and status in place"
