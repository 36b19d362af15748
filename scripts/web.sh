#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The BELUNA developers
# SPDX-License-Identifier: MIT
# Builds the page into build-web/site: index.html with its scripts, style,
# web app manifest and icons, the game compiled to WebAssembly (beluna.js,
# beluna.wasm), the game's data directory, compiled from assets/ by the
# native asset compiler and packed as beluna.data, and the service worker
# that keeps them for offline visits. Installs what is missing first:
# Debian's emscripten and node-acorn; the page needs no npm package (the
# browser tests' are theirs: tests/web/setup.sh). With --serve, then serves
# the site on 127.0.0.1 and prints the address. With --link, builds nothing
# and prints the link that shows a record of a session (beluna --record
# FILE) in the page, on the site at SITE, from the start time its first
# line names or --start (scripts/web_link.mjs); RECORD is found from where
# the command was run.
#
#   scripts/web.sh [--serve [PORT]]        (default port 8080)
#   scripts/web.sh --link RECORD [SITE] [--start HH:MM:SS]
#                                          (default http://127.0.0.1:8080/)
set -euo pipefail
if [ "${1:-}" = --link ]; then
  exec node "$(dirname "$0")/web_link.mjs" "${@:2}"
fi
cd "$(dirname "$0")/.."
serve=no
port=8080
while [ $# -gt 0 ]; do
  case "$1" in
    --serve)
      serve=yes
      if [ $# -gt 1 ] && [[ "$2" =~ ^[0-9]+$ ]]; then port="$2"; shift; fi
      ;;
    *) echo "web: unknown option '$1' (--serve [PORT], --link RECORD [SITE] [--start HH:MM:SS])" >&2; exit 2 ;;
  esac
  shift
done

bash scripts/setup.sh web

jobs="$(nproc)"
# The data, the built-in character set and the icons, made by the native
# tools.
cmake -S . -B build-web/native -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBELUNA_TESTS=OFF -DBELUNA_BENCH=OFF \
  >/dev/null
cmake --build build-web/native -j"$jobs" --target beluna_data beluna_icons >/dev/null

# Emscripten's optimiser needs Debian's acorn.
export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"
mkdir -p build-web
emcmake cmake -S . -B build-web/wasm -DBELUNA_NATIVE_BUILD="$PWD/build-web/native" \
  -DBELUNA_SITE_DIR="$PWD/build-web/site" >build-web/configure.log 2>&1 ||
  { cat build-web/configure.log >&2; exit 1; }
cmake --build build-web/wasm -j"$jobs" --target beluna_site >/dev/null
echo "web: the site is in build-web/site"

if [ "$serve" = yes ]; then
  exec node scripts/web_server.mjs build-web/site "$port"
fi
