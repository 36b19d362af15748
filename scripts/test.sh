#!/usr/bin/env bash
# Sets up, builds everything and runs every test (the Debian package's too).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh packaging
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)"
ctest --test-dir build --output-on-failure -j"$(nproc)"
# A short smoke run of every fuzz target.
bash scripts/fuzz.sh 10
