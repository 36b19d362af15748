#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The BELUNA developers
# SPDX-License-Identifier: MIT
# The game gives its window its own icon: the window manager reads it from
# _NET_WM_ICON, 64 x 64, the same pixels as the theme icon of that size.
#
#   window_icon.sh PROGRAM DATA-DIR
source "$(dirname "$0")/lib.sh"
command -v xprop >/dev/null || { echo "skipped: xprop is missing"; exit 77; }
program="$1"
theme_icon="$(dirname "$2")/icons/hicolor/64x64/apps/beluna.png"

start_display
start_game "$program" --data "$2"

# "_NET_WM_ICON = 64, 64, p, p, ...": the width, the height, then one ARGB
# number a pixel.
xprop -id "$window" -notype 32c _NET_WM_ICON >"$work/icon"
grep -q '^_NET_WM_ICON = ' "$work/icon" || fail "the window has no icon: $(cat "$work/icon")"
read -r width height count opaque < <(tr -d ',' <"$work/icon" | awk '{
  n = 0; o = 0
  for (i = 5; i <= NF; ++i) { ++n; if ($i >= 4278190080) ++o }
  print $3, $4, n, o }')
[ "$width x $height" = "64 x 64" ] || fail "the window icon is ${width:-?} x ${height:-?}: $(head -c 200 "$work/icon")"
[ "$count" = 4096 ] || fail "the window icon holds $count pixels, not 4096"
expected="$(convert "$theme_icon" -alpha extract -format '%[fx:round(mean*w*h)]' info:)"
[ "$opaque" = "$expected" ] || fail "$opaque opaque pixels in the window icon, $expected in $theme_icon"
echo "ok: the window shows the game's 64 x 64 icon ($opaque opaque pixels, as the theme icon)"
