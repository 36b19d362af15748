#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The BELUNA developers
# SPDX-License-Identifier: MIT
# The Windows tests, on what scripts/windows.sh built in build-win/, each
# in a fresh Wine prefix: the replay suite, the bad-input cases and the data
# directory table (names Windows keeps among them), the programs' manifests
# and details and the command prompt, window runs and the record matrix,
# the installer, and those of the Linux window tests whose checks hold on
# Windows too, with beluna.exe in the Linux program's place. Says how long
# each took. A machine where Wine cannot run skips them all, saying why
# (status 77).
#
#   tests/windows/run.sh [NATIVE-BUILD]   (default build/)
set -uo pipefail
cd "$(dirname "$0")/../.."
native="${1:-build}"
version="$(cmake -DSOURCE="$PWD" -P cmake/version.cmake)"
export BELUNA_ZIP="$PWD/build-win/beluna-$version-windows-x86_64.zip"
setup="build-win/beluna-$version-windows-x86_64-setup.exe"

passed=0 failed=0 skipped=0
started=$SECONDS
run() {
  local name="$1" script="$2" begin=$SECONDS status=0
  shift 2
  bash "$script" "$@" >"build-win/test-$name.log" 2>&1 || status=$?
  local took=$((SECONDS - begin))
  case "$status" in
    0) passed=$((passed + 1)); echo "windows.$name: passed in $took s ($(tail -1 "build-win/test-$name.log"))" ;;
    77) skipped=$((skipped + 1)); echo "windows.$name: $(tail -1 "build-win/test-$name.log")" ;;
    *) failed=$((failed + 1)); echo "windows.$name: FAILED in $took s"; tail -30 "build-win/test-$name.log" ;;
  esac
}
run replays tests/windows/replays.sh
run bad_input tests/windows/bad_input.sh "$native/tests/beluna_tests"
run programs tests/windows/programs.sh
run window tests/windows/window.sh "$native/beluna"
run installer tests/windows/installer.sh "$setup"
# The sound device playing what the replay writes, the fatal report held in
# the window until a key, the clock after a stall.
unzip -q -o "$BELUNA_ZIP" -d build-win/test-game
export BELUNA_WINDOWS_PROGRAM="$PWD/build-win/test-game/BELUNA/beluna.exe" WINEDEBUG=-all
for name in audio_device fatal_report stall; do
  export WINEPREFIX="$PWD/build-win/test-prefix-$name"
  rm -rf "$WINEPREFIX"
  run "window_$name" "tests/window/$name.sh" tests/windows/wine_program.sh build-win/test-game/BELUNA/data
  wineserver -k 2>/dev/null
  rm -rf "$WINEPREFIX"
done
rm -rf build-win/test-game
echo "windows: the tests took $((SECONDS - started)) s"
echo "windows: $passed passed, $failed failed, $skipped skipped"
[ "$failed" = 0 ] || exit 1
[ "$passed" = 0 ] && [ "$skipped" -gt 0 ] && exit 77
exit 0
