#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The BELUNA developers
# SPDX-License-Identifier: MIT
# The page's benchmark in Debian's chromium (tests/web/bench.mjs): load to
# the first frame and the bytes of a first visit and of a second one (from
# the offline cache), a touch to the frame that shows it, what the live
# page costs (CPU, wake-ups, frames) in the menu, in play and held beside
# the window's figures of the same run (bench/cpu_usage.sh), a play frame
# beside the native benchmarks. Builds the site, the frame benchmarks in
# WebAssembly and the native ones first. With --readme it also writes the
# figures into README.md between the page figures markers.
#
#   bash bench/web_page.sh [--readme]
set -euo pipefail
cd "$(dirname "$0")/.."
readme=no
[ "${1:-}" = --readme ] && readme=yes
bash scripts/web.sh
bash tests/web/setup.sh
export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"
cmake --build build-web/wasm -j"$(nproc)" --target beluna_bench >/dev/null
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target play_frame_bench raster_bench beluna beluna_data >/dev/null
window="$(mktemp)"
paragraph="$(mktemp)"
trap 'rm -f "$window" "$paragraph"' EXIT
bash bench/cpu_usage.sh build 10 | tee "$window"
if [ "$readme" = no ]; then
  node tests/web/bench.mjs --window "$window"
  exit 0
fi
node tests/web/bench.mjs --window "$window" --readme "$paragraph"
fold -s -w 76 "$paragraph" | sed 's/ *$//' >"$paragraph.folded"
mv "$paragraph.folded" "$paragraph"
bash bench/readme_block.sh "page figures" "$paragraph"
