#!/usr/bin/env bash
# The CPU the windowed game uses, in the menu and in play, under a virtual
# X server (Xvfb): 10 seconds each, from /proc/PID/stat, as per cent of one
# core. Keys are typed with xdotool.
#
#   bench/cpu_usage.sh [build-dir] [seconds]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
seconds="${2:-10}"
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "cpu_usage: $tool is missing (bash scripts/setup.sh)" >&2; exit 1; }
done

display=":$((90 + RANDOM % 100))"
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "${game:-}" "$xvfb" 2>/dev/null || true' EXIT
sleep 1
export DISPLAY="$display" SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
"$build/beluna" >/dev/null 2>&1 &
game=$!
sleep 2

ticks() { awk '{print $14 + $15}' "/proc/$game/stat"; }
hz=$(getconf CLK_TCK)
press() {
  local window
  window=$(xdotool search --name '^BELUNA$' | head -1)
  xdotool windowfocus --sync "$window" key --delay 60 "$@"
}
measure() {
  local before after
  before=$(ticks)
  sleep "$seconds"
  after=$(ticks)
  awk -v t=$((after - before)) -v hz="$hz" -v s="$seconds" -v what="$1" \
    'BEGIN { printf "%-6s %5.2f %% of one core over %d s\n", what, 100 * t / hz / s, s }'
}

press space            # leave the intro
sleep 1
measure menu
press Return           # item 1: a game
sleep 1
press Right
measure play
