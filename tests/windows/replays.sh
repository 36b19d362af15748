#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The BELUNA developers
# SPDX-License-Identifier: MIT
# The replay suite played by both Windows programs of the portable zip under
# Wine, started from another folder, so that each finds its data beside
# itself in a folder named with blanks and letters beyond ASCII: every shot
# and the sound of every session have exactly the hashes of
# tests/replays/expected.txt, and both programs write the same bytes.
#
#   BELUNA_ZIP=ZIP replays.sh
source "$(dirname "$0")/lib.sh"
here="$(cd "$(dirname "$0")" && pwd)"
replays="$here/../replays"

# The start of each session, as the replay suite's table has it.
start_of() {
  case "$1" in
    won) echo 12:00:11 ;;
    *) echo 12:00:00 ;;
  esac
}

sessions=0
cd "$work"
for script in "$replays"/*.txt; do
  session="$(basename "$script" .txt)"
  [ "$session" = expected ] && continue
  for program in beluna beluna-emu; do
    out="$work/$session-$program"
    mkdir -p "$out"
    status=0
    wine "$game/$program.exe" --headless --start "$(start_of "$session")" \
      --shots "$(windows_path "$out")" --audio "$(windows_path "$out/audio.wav")" \
      --script "$(windows_path "$script")" --max-ticks 20000 \
      >"$work/stdout" 2>"$work/stderr" || status=$?
    [ "$status" = 0 ] || fail "$session, $program.exe: status $status"
    [ -s "$work/stdout" ] && fail "$session, $program.exe: it printed something"
    node "$here/shot_hash.mjs" "$out"/* | sed "s/^/$session /" | sort >"$out.hashes"
  done
  cmp -s "$work/$session-beluna.hashes" "$work/$session-beluna-emu.hashes" ||
    fail "$session: beluna.exe and beluna-emu.exe differ"
  grep "^$session " "$replays/expected.txt" | sort | diff - "$work/$session-beluna.hashes" ||
    fail "$session: the hashes differ from expected.txt"
  sessions=$((sessions + 1))
done
[ "$sessions" -ge 6 ] || fail "only $sessions sessions found"
echo "ok: $sessions sessions, both programs, every hash as expected.txt has it"
