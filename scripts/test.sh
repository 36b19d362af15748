#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The BELUNA developers
# SPDX-License-Identifier: MIT
# Sets up, builds everything and runs every test (the Debian package's too),
# then says how long each part took.
set -euo pipefail
cd "$(dirname "$0")/.."
started=$SECONDS
took=()
# Runs one part of the test command and notes its time.
part() {
  local name="$1" begin=$SECONDS
  shift
  "$@"
  took+=("$name $((SECONDS - begin)) s")
}

native() {
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build build -j"$(nproc)"
}
# The page in Debian's chromium: the replay suite against the native
# program's shots, live play with keys and a gamepad.
page() {
  bash scripts/web.sh
  bash tests/web/setup.sh
  node --test tests/web/
}
# The Windows programs, cross-built (the libraries cached in build-win/),
# and tested under Wine; skipped, saying why, only where Wine cannot run.
windows() {
  bash scripts/windows.sh
  local status=0
  bash tests/windows/run.sh build || status=$?
  [ "$status" = 0 ] || [ "$status" = 77 ] || return "$status"
}

part setup bash scripts/setup.sh test packaging release
part build native
# Every ctest label: unit, shuffle, window, lint, packaging and odr
# (tests/CMakeLists.txt).
part ctest ctest --test-dir build --output-on-failure -j"$(nproc)"
# The parts below build trees of their own at the top of the tree
# (build-web/, build-fuzz/, build-win/, fresh clones), one after the other.
part page page
# A short smoke run of every fuzz target.
part fuzz bash scripts/fuzz.sh 10
part windows windows
# Two releases from two clean clones, checked and compared byte for byte.
part releases bash tests/release/reproducible.sh build

total=$((SECONDS - started))
echo "test: every part passed in $((total / 60)) min $((total % 60)) s on $(nproc) cores:" \
  "$(IFS=,; echo "${took[*]}" | sed 's/,/, /g')"
