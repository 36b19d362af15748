#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The BELUNA developers
# SPDX-License-Identifier: MIT
# What the windowed game costs the machine, in the title menu, in play and
# held under the player's menu (F1 in play), in a 960 x 720 window on a
# virtual X server (Xvfb): the CPU as per cent of one
# core (from /proc/PID/stat), and the wake-ups a second of all its threads
# (voluntary and involuntary context switches from /proc/PID/task/*/status,
# sampled every 0.2 s so that a thread that ends in between loses at most
# its last sample), beside the floor of one wake-up a clock tick (18.2 a
# second). Keys are typed with xdotool; the settings are the defaults.
#
#   bench/cpu_usage.sh [build-dir] [seconds]     (default build, 10 s)
source "$(dirname "$0")/../tests/window/lib.sh"
cd "$(dirname "$0")/.."
build="${1:-build}"
seconds="${2:-10}"
tick_rate=18.2065  # 1193182 / 65536

# CPU ticks of the process so far.
cpu_ticks() { awk '{print $14 + $15}' "/proc/$game_pid/stat"; }

# "TID NAME SWITCHES" for every thread of the game, in one read.
switches() {
  awk '/^Name:/ { name = $2 } /^Pid:/ { tid = $2 }
       /^(non)?voluntary_ctxt_switches/ { n[tid] += $2; names[tid] = name }
       END { for (t in n) print t, names[t], n[t] }' /proc/"$game_pid"/task/*/status 2>/dev/null || true
}

# Measures for $seconds and prints one line: CPU, wake-ups in all and by
# thread name.
measure() {
  local what="$1" before after start samples=$((seconds * 5))
  : >"$work/wakeups"
  switches >"$work/last"
  before=$(cpu_ticks)
  start=$(date +%s.%N)
  for _ in $(seq "$samples"); do
    sleep 0.2
    switches >"$work/now"
    # Each thread's switches since the last sample (from 0 for a new one).
    awk 'NR == FNR { last[$1] = $3; next }
         { print $2, $3 - ($1 in last ? last[$1] : 0) }' "$work/last" "$work/now" >>"$work/wakeups"
    mv "$work/now" "$work/last"
  done
  after=$(cpu_ticks)
  awk -v t=$((after - before)) -v hz="$(getconf CLK_TCK)" -v what="$what" -v tick="$tick_rate" \
    -v s="$(echo "$(date +%s.%N) - $start" | bc)" '
    { by[$1] += $2; all += $2 }
    END {
      printf "%-5s %5.2f %% of one core, %6.1f wake-ups a second (%.2fx the tick rate):", what,
        100 * t / hz / s, all / s, all / s / tick
      for (name in by) if (by[name] / s >= 0.05) printf " %s %.1f", name, by[name] / s
      printf "  over %.1f s\n", s
    }' "$work/wakeups"
}

start_display
start_game "$build/beluna" --data "$build/data"
sleep 2
press space    # leave the intro
sleep 1
measure menu
press Return   # item 1: a game
sleep 1
press Right
measure play
press F1       # the player's menu over the held game
sleep 1
measure held
press Escape Escape
