#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The BELUNA developers
# SPDX-License-Identifier: MIT
# The soak run: builds beluna with AddressSanitizer and UBSan (build-asan)
# and plainly (build-plain), writes a seeded random key script, and plays it
# headless in both builds to tick TICKS (default 1000001; the run then ends
# with status 3, which counts as success), the speaker played along (not
# captured: its file would be gigabytes), a shot every 100000 ticks into
# BUILD/soak-shots/ for a person to look at. Samples VmRSS every few seconds of real time and fails on any
# sanitizer finding, on any other end of the run, or when memory grows after
# the first sample (taken long after the first minute of game time) by more
# than the allowance.
#
#   scripts/soak.sh [seed] [ticks]
#   SOAK_SAMPLE_SECONDS=2 SOAK_ALLOW_KB=1024 SOAK_ASAN_ALLOW_KB=8192 scripts/soak.sh 1 1000001
set -euo pipefail
cd "$(dirname "$0")/.."
seed="${1:-1}"
ticks="${2:-1000001}"
every="${SOAK_SAMPLE_SECONDS:-2}"
allow_kb="${SOAK_ALLOW_KB:-1024}"            # the plain build
asan_allow_kb="${SOAK_ASAN_ALLOW_KB:-8192}"  # beside a quarantine capped at 4 MB
jobs="${SOAK_JOBS:-6}"

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBELUNA_TESTS=OFF \
  -DBELUNA_BENCH=OFF -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build build-asan -j"$jobs" --target beluna beluna_soak_keys >/dev/null
cmake -S . -B build-plain -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBELUNA_TESTS=OFF \
  -DBELUNA_BENCH=OFF >/dev/null
cmake --build build-plain -j"$jobs" --target beluna >/dev/null

script="build-asan/soak-$seed.script"
build-asan/beluna_soak_keys "$seed" "$ticks" >"$script"
echo "soak: seed $seed, $(grep -c ' key ' "$script") keys up to tick $ticks"

export ASAN_OPTIONS="quarantine_size_mb=4:detect_leaks=1:halt_on_error=1:exitcode=99"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"

status=0
# Plays the script in one build; prints the samples "seconds kB" and judges.
soak() {  # build allowance-kB
  local build="$1" allowance="$2" log="$1/soak-$seed.log" samples="$1/soak-$seed.rss"
  local start pid run_status=0 tick shots="$1/soak-shots"
  rm -rf "$shots"
  mkdir -p "$shots"
  { cat "$script"
    for ((tick = 100000; tick < ticks; tick += 100000)); do echo "$tick shot $shots/$tick.png"; done
  } >"$build/soak-$seed-shots.script"
  start="$(date +%s.%N)"
  # The data directory beside the program is found from any directory.
  # No --audio: the sound is rendered all the same, and hours of it would
  # fill the disk.
  "$build/beluna" --headless --script "$build/soak-$seed-shots.script" --max-ticks "$ticks" \
    >"$log" 2>&1 &
  pid=$!
  : >"$samples"
  while kill -0 "$pid" 2>/dev/null; do
    sleep "$every"
    local rss
    rss="$(sed -n 's/^VmRSS:[[:space:]]*\([0-9]*\) kB/\1/p' "/proc/$pid/status" 2>/dev/null || true)"
    [ -n "$rss" ] && echo "$(date +%s.%N | awk -v s="$start" '{printf "%.0f", $1 - s}') $rss" >>"$samples"
  done
  wait "$pid" || run_status=$?
  local seconds
  seconds="$(date +%s.%N | awk -v s="$start" '{printf "%.1f", $1 - s}')"
  echo "soak: $build ran $ticks ticks in ${seconds}s, status $run_status"
  echo "soak: $build VmRSS (seconds kB): $(tr '\n' ' ' <"$samples")"
  if [ "$run_status" -ne 3 ] || ! grep -q 'reached --max-ticks' "$log" ||
      grep -qE 'ERROR: (Address|Leak)Sanitizer|runtime error' "$log"; then
    echo "soak: $build did not reach tick $ticks cleanly; see $log" >&2
    tail -40 "$log" >&2
    status=1
  fi
  if [ -s "$samples" ]; then
    local growth
    growth="$(awk 'NR == 1 { first = $2 } { if ($2 - first > most) most = $2 - first }
                   END { print most + 0 }' "$samples")"
    echo "soak: $build memory growth after the first sample: ${growth} kB (allowed ${allowance} kB)"
    if [ "$growth" -gt "$allowance" ]; then
      echo "soak: $build memory grew" >&2
      status=1
    fi
  fi
}

soak build-asan "$asan_allow_kb"
soak build-plain "$allow_kb"
[ "$status" -eq 0 ] && echo "soak: clean"
exit "$status"
