#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The BELUNA developers
# SPDX-License-Identifier: MIT
# Sets up, builds everything and runs every test (the Debian package's too).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh test packaging release
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)"
# Every ctest label: unit, shuffle, window, lint, packaging and odr
# (tests/CMakeLists.txt).
ctest --test-dir build --output-on-failure -j"$(nproc)"
# The parts below build trees of their own at the top of the tree
# (build-web/, build-fuzz/, build-win/, fresh clones), one after the other.
# The page in Debian's chromium: the replay suite against the native
# program's shots, live play with keys and a gamepad.
bash scripts/web.sh
bash tests/web/setup.sh
node --test tests/web/
# A short smoke run of every fuzz target.
bash scripts/fuzz.sh 10
# The Windows programs, cross-built (the libraries cached in build-win/),
# and tested under Wine; skipped, saying why, only where Wine cannot run.
bash scripts/windows.sh
status=0
bash tests/windows/run.sh build || status=$?
[ "$status" = 0 ] || [ "$status" = 77 ] || exit "$status"
# Two releases from two clean clones, checked and compared byte for byte
# (about two and a half minutes).
bash tests/release/reproducible.sh build
