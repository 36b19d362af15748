#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The BELUNA developers
# SPDX-License-Identifier: MIT
# On a virtual X server (no direct rendering, so any OpenGL would be a
# software rasteriser) the window draws through its own surface and never
# loads an OpenGL library: loading one would cost more than the rest of the
# start-up, and leave a rasteriser's threads running.
#
#   no_opengl.sh PROGRAM DATA-DIR
source "$(dirname "$0")/lib.sh"
program="$(realpath "$1")"
data="$(realpath "$2")"

start_display
start_game "$program" --data "$data"
sleep 1
press space  # past the intro: a few frames shown
sleep 0.5
running || fail "the game ended"
libraries="$(awk '{print $6}' "/proc/$game_pid/maps" | sort -u)"
grep -q 'libSDL2' <<<"$libraries" || fail "SDL is not loaded: $libraries"
if grep -E 'libGL|libEGL|_dri\.so|libgallium|libLLVM' <<<"$libraries"; then
  fail "an OpenGL library is loaded"
fi
press Escape  # Esc on the menu ends the program
wait_exit 5
[ "$game_status" = 0 ] || fail "exit status $game_status, not 0"
echo "ok: the window drew without OpenGL"
