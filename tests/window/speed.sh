#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The BELUNA developers
# SPDX-License-Identifier: MIT
# The game speed: a run at --speed 50 takes twice the real time of one at
# 100 for the same ticks; its cues keep their pitch and last twice as
# long; its record notes the speed, replays headless to the same screen,
# and --play plays it at that pace. SDL's disk driver stands in for a
# sound card.
#
#   speed.sh PROGRAM DATA-DIR
source "$(dirname "$0")/lib.sh"
program="$(realpath "$1")"
data="$(realpath "$2")"

export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/audio.raw"
start_display
# Ticks between Space and the first Up, 3 s apart, at the speed given.
run_at() {
  start_game "$program" --data "$data" --record "$work/$1.txt" "${@:2}"
  sleep 1
  press space  # leave the intro
  sleep 3
  # The wand moves twice, a cue each, then the screen as it is.
  xdotool windowfocus --sync "$window" key --delay 60 Up Down
  sleep 1
  press Print
  sleep 0.5
  press Escape  # Esc on the menu ends the program
  wait_exit 5
  [ "$game_status" = 0 ] || fail "exit status $game_status at $1, not 0"
  ticks="$(awk '$3 == "space" { s = $1 } $3 == "up" { print $1 - s; exit }' "$work/$1.txt")"
}
run_at slow --speed 50
slow="$ticks"
mv "$work/audio.raw" "$work/slow.raw"
run_at full
full="$ticks"
awk -v s="$slow" -v f="$full" 'BEGIN { exit !(s > 0 && f / s > 1.7 && f / s < 2.3) }' ||
  fail "$slow ticks in 3 s at 50 %, $full at 100 %"
head -2 "$work/slow.txt" | grep -qx '# speed 50% from tick 0' ||
  fail "the record does not note its speed: $(head -3 "$work/slow.txt")"

# The record replays headless to the window's screenshot.
expect_screenshots 2 1600x1200
read -r -a replay <<<"$(head -1 "$work/slow.txt" | sed 's/^# replay: beluna //')"
(cd "$work" && "$program" "${replay[@]}" --data "$data" --audio "$work/replay.wav") ||
  fail "the replay ended with status $?"
shot="$(awk '$2 == "shot" { print $3 }' "$work/slow.txt")"
slow_shot="$(ls "$HOME"/Pictures/beluna-*.png | head -1)"
expect_sampled "$slow_shot" "$work/$shot"

# The cues at 50 %: the pitch of the replay's (the commonest wave, in
# samples from one rise through zero to the next), each tick's sound twice
# as long, so from the first loud sample to the last twice the replay's.
od -An -v -td2 -w2 "$work/slow.raw" | awk '{ print $1 }' >"$work/device.txt"
od -An -v -td2 -w2 -j 44 "$work/replay.wav" | awk '{ print $1 }' >"$work/replay.txt"
measure() {
  awk '{ s[NR] = $1 } $1 > 1000 || $1 < -1000 { if (!first) first = NR; last = NR }
    END {
      for (i = first + 1; i <= last; ++i) {
        if (s[i - 1] < 0 && s[i] >= 0) { if (rise) ++waves[i - rise]; rise = i }
      }
      for (w in waves) if (waves[w] > most) { most = waves[w]; wave = w }
      print last - first, wave
    }' "$1"
}
read -r device_span device_period <<<"$(measure "$work/device.txt")"
read -r replay_span replay_period <<<"$(measure "$work/replay.txt")"
awk -v d="$device_span" -v r="$replay_span" -v dp="$device_period" -v rp="$replay_period" \
  'BEGIN { exit !(d / r > 1.9 && d / r < 2.1 && dp == rp) }' ||
  fail "at 50 % the cues span $device_span samples, a wave $device_period; the replay's $replay_span, $replay_period"

# Watched, the record keeps its pace; --speed 100 plays it in half the time.
start_ns=$(date +%s%N)
"$program" --play "$work/slow.txt" --data "$data" >/dev/null 2>&1 || fail "--play ended with status $?"
mid_ns=$(date +%s%N)
"$program" --play "$work/slow.txt" --data "$data" --speed 100 >/dev/null 2>&1 ||
  fail "--play --speed 100 ended with status $?"
end_ns=$(date +%s%N)
awk -v a=$((mid_ns - start_ns)) -v b=$((end_ns - mid_ns)) 'BEGIN { exit !(a / b > 1.6 && a / b < 2.4) }' ||
  fail "watched at its 50 % in $(((mid_ns - start_ns) / 1000000)) ms, at 100 % in $(((end_ns - mid_ns) / 1000000)) ms"
echo "ok: $slow ticks in 3 s at 50 %, $full at 100 %; cues twice as long at their pitch; replayed and watched at its pace"
