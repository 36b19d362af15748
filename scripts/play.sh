#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The BELUNA developers
# SPDX-License-Identifier: MIT
# Sets up, builds and starts the game in a window.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh play
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target beluna beluna-emu
exec ./build/beluna "$@"
