#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The BELUNA developers
# SPDX-License-Identifier: MIT
# Builds the tests and both programs with ThreadSanitizer (gcc) in build-tsan,
# runs the test suites under it (all of them, or those matching the ctest
# regular expression given), then plays the windowed game for a few seconds
# under Xvfb with a real SDL audio thread (the disk driver) while xdotool
# types menu and game keys, so that the audio device's thread and the game
# thread meet at SDL's audio queue. Exits 1 on any report.
#
#   scripts/tsan.sh [ctest-regex]        e.g. scripts/tsan.sh 'replay|audio|menu|full_run'
set -euo pipefail
cd "$(dirname "$0")/.."
# The window helpers: a scratch folder and home, the X server, the game's
# window (Xvfb and xdotool are needed).
source tests/window/lib.sh
filter="${1:-}"
jobs="${TSAN_JOBS:-6}"
build=build-tsan
export TSAN_OPTIONS="halt_on_error=0 exitcode=66 second_deadlock_stack=1 history_size=4"

CXX=g++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DBELUNA_BENCH=OFF -DCMAKE_CXX_FLAGS="-fsanitize=thread -fno-omit-frame-pointer" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=thread" >/dev/null
cmake --build "$build" -j"$jobs" >/dev/null

status=0
echo "tsan: test suites${filter:+ matching '$filter'}"
# Not the labels odr and shuffle: they only build again, or run again in one
# process, what the others test.
if ! ctest --test-dir "$build" --output-on-failure -j"$jobs" -LE '^(odr|shuffle)$' \
    ${filter:+-R "$filter"} \
    >"$build/tsan-ctest.log" 2>&1; then
  echo "tsan: test suites failed; see $build/tsan-ctest.log" >&2
  grep -A30 'WARNING: ThreadSanitizer' "$build/tsan-ctest.log" | head -80 >&2 || true
  status=1
fi
tail -3 "$build/tsan-ctest.log"

# The windowed game on a private X display, with the audio thread running.
start_display
for program in beluna beluna-emu; do
  log="$build/tsan-$program.log"
  echo "tsan: $program in a window on $DISPLAY with the disk audio driver"
  SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/audio.raw" start_game "$build/$program"
  # Past the intro, along the menu and back (a sound each step), into a
  # game: moves, lane hops and fireballs; Esc ends it, Space goes back to
  # the menu, a second game, and Esc on the menu ends the program.
  for key in space space Down Down Up Up Return Right space 1 space Left space 3 space \
      Escape space Down Return space 2 space Escape space Down Up Escape; do
    xdotool key "$key" 2>/dev/null || true
    sleep 0.3
  done
  # The program should have ended by its own Esc; stop it if it did not.
  for _ in $(seq 100); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
  ended_itself=yes
  if kill -0 "$game_pid" 2>/dev/null; then
    ended_itself=no
    kill -INT "$game_pid" 2>/dev/null || true
  fi
  game_status=0
  wait "$game_pid" || game_status=$?
  game_pid=""
  cat "$work/stdout" "$work/stderr" >"$log"
  audio_bytes="$(stat -c %s "$work/audio.raw" 2>/dev/null || echo 0)"
  sounding="$(tr -d '\0' <"$work/audio.raw" 2>/dev/null | wc -c)"
  echo "tsan: $program ended with status $game_status (by its own Esc: $ended_itself)," \
    "$audio_bytes bytes of audio played, $sounding of them not zero"
  if [ "$game_status" -ne 0 ] || [ "$ended_itself" != yes ] || grep -q 'WARNING: ThreadSanitizer' "$log"; then
    echo "tsan: $program reported a problem; see $log" >&2
    grep -A30 'WARNING: ThreadSanitizer' "$log" | head -80 >&2 || true
    status=1
  fi
done
[ "$status" -eq 0 ] && echo "tsan: clean"
exit "$status"
