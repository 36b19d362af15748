# SPDX-FileCopyrightText: 2026 The BELUNA developers
# SPDX-License-Identifier: MIT
# Helpers of the window tests: a private X server, the game in a window on
# it, keys typed with xdotool, and screenshots. Source it; it sets `work`
# (a scratch folder) and cleans up on exit. A machine without Xvfb or
# xdotool skips the test (status 77).
set -euo pipefail
for tool in Xvfb xdotool import convert; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is missing"; exit 77; }
done

work="$(mktemp -d)"
xvfb_pid=""
game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  [ -n "${KEEP_WORK:-}" ] && echo "kept $work" >&2 || rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  for log in stdout stderr; do
    [ -s "$work/$log" ] && { echo "--- the game's $log:" >&2; cat "$work/$log" >&2; }
  done
  exit 1
}

# A home of the test's own: the settings, the kept sessions and the pictures folder are never
# the user's.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_STATE_HOME="$work/home/.local/state"
mkdir -p "$HOME"
settings="$XDG_CONFIG_HOME/beluna/settings.ini"
mkdir -p "$(dirname "$settings")"

# Starts the X server, with any further Xvfb options given, and exports
# DISPLAY. -noreset: the server stays as it is when its last client leaves,
# as a desktop's does (its window manager stays connected); otherwise it
# resets, and a window opened meanwhile, the next one of the same test,
# finds no display, the likelier the busier the machine.
start_display() {
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset "$@" 3>"$work/display" \
    2>"$work/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
  [ -s "$work/display" ] || fail "Xvfb did not start"
  export DISPLAY=":$(cat "$work/display")"
  unset WAYLAND_DISPLAY
  export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
}

# Starts the game (program and arguments) with standard input from
# /dev/null, standard output and error into $work, and waits for its window,
# the one whose title matches $window_title (BELUNA unless set); sets
# game_pid and window.
start_game() {
  "$@" </dev/null >"$work/stdout" 2>"$work/stderr" &
  game_pid=$!
  # Asked again and again rather than with --sync: a search fails at once
  # when a window it looks at goes away meanwhile, as Wine's do while it
  # makes its prefix.
  window=""
  for _ in $(seq 200); do
    window="$(xdotool search --name "${window_title:-^BELUNA\$}" 2>/dev/null | head -1 || true)"
    [ -n "$window" ] && break
    sleep 0.1
  done
  [ -n "$window" ] || fail "the game window did not appear: $(cat "$work/stderr")"
  xdotool windowfocus --sync "$window" 2>/dev/null || true
}

# Types keys into the game window (xdotool key names).
press() {
  xdotool windowfocus --sync "$window" key --delay 80 "$@"
}

# The most clock ticks that can lie between two keys sent at the real
# times $1 and $2 ($EPOCHREALTIME) when the clock was held from $3 to $4:
# the ticks of the time not held, and a second's slack for the keys' way
# in, however slowly a loaded machine ran the steps between.
ticks_unheld() {
  awk -v a="$1" -v b="$2" -v from="$3" -v to="$4" \
    'BEGIN { printf "%d", ((b - a) - (to - from)) * 18.2065 + 18 }'
}

# True while the game runs.
running() {
  kill -0 "$game_pid" 2>/dev/null
}

# Waits up to $1 seconds for the game to end; sets game_status to its exit
# status (run it in this shell, not in $(...): only this shell can wait).
wait_exit() {
  local limit=$(($1 * 20))
  for _ in $(seq "$limit"); do
    running || break
    sleep 0.05
  done
  running && fail "the game still runs after $1 s"
  game_status=0
  wait "$game_pid" || game_status=$?
  game_pid=""
}

# Writes a screenshot of the game window to $1.
shoot() {
  import -window "$window" "$1"
}

# Retries the command given for up to $1 seconds; false if it never succeeds.
within() {
  local limit=$(($1 * 10))
  shift
  for _ in $(seq "$limit"); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

# The share of the window's pixels that are exactly white, after a
# screenshot to $1.
white_share() {
  shoot "$1"
  convert "$1" -fill black +opaque white -fill white -opaque white -format '%[fx:mean]' info:
}

# The share of the pixels of the screenshot $1 that are exactly the colour
# $2 (#RRGGBB), in its crop $3 (ImageMagick's geometry, such as 40%x20% of
# the middle with -gravity center; the whole by default).
share_of() {
  convert "$1" -gravity center -crop "${3:-100%x100%+0+0}" +repage -fill black +opaque "$2" \
    -fill white -opaque "$2" -format '%[fx:mean]' info:
}

# True when the window shows the player's menu, after a screenshot to $1:
# the middle of the picture is the grey inside of its box, with the white
# of its text, and its hint and rules are in the lighter grey that the
# game's own boxes (the same grey and white) do not have.
menu_shown() {
  shoot "$1"
  awk -v grey="$(share_of "$1" '#515151' 40%x30%+0+0)" -v white="$(share_of "$1" white 40%x30%+0+0)" \
    -v quiet="$(share_of "$1" '#B6B6B6' 90%x90%+0+0)" \
    'BEGIN { exit !(grey > 0.4 && white > 0.02 && quiet > 0.005) }'
}

# Sets `shots` to the screenshots in the pictures folder; fails unless there
# are $1 of them, each of $2 pixels (WIDTHxHEIGHT).
expect_screenshots() {
  shots=()
  local shot size
  for shot in "$HOME"/Pictures/beluna-*.png; do [ -e "$shot" ] && shots+=("$shot"); done
  [ "${#shots[@]}" = "$1" ] || fail "${#shots[@]} screenshots, not $1"
  for shot in "${shots[@]}"; do
    size="$(identify -format '%wx%h' "$shot")"
    [ "$size" = "$2" ] || fail "$(basename "$shot") is $size, not $2"
  done
}

# Fails unless the screenshot $1, one pixel of each block sampled back to
# 320 x 200, is the headless shot $2 pixel for pixel.
expect_sampled() {
  convert "$1" -sample 320x200! "$work/sampled.png"
  local differing
  differing="$(compare -metric AE "$work/sampled.png" "$2" null: 2>&1 || true)"
  [ "$differing" = 0 ] || fail "$(basename "$1") sampled back differs from $(basename "$2") in $differing pixels"
}

# Runs the command a record's first line gives, as a shell reads it, with
# the program $2 in place of beluna, from the working directory; sets
# replay_status.
replay_record() {
  local first
  first="$(head -1 "$1")"
  local -a command
  eval "command=(${first#\# replay: beluna })"
  replay_status=0
  "$2" "${command[@]}" 2>"$work/replay.err" || replay_status=$?
}
