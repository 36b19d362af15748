#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The BELUNA developers
# SPDX-License-Identifier: MIT
# The audio device is open only while there is sound to hear: none in the
# quiet menu, none for a cue while the sound is muted, one for four cues in
# quick succession, none again a moment after. While it is open it plays
# the headless replay's stream of the session, sample for sample, the
# silences between the cues included, and it starts with the first cue
# after no more silence than its own buffer of 1024 samples. SDL's disk
# driver stands in for a sound card; it starts its file anew at every
# opening, so the file holds the four cues alone.
#
#   audio_device.sh PROGRAM DATA-DIR
source "$(dirname "$0")/lib.sh"
program="$(realpath "$1")"
data="$(realpath "$2")"

export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/audio.raw"
start_display
start_game "$program" --data "$data" --record "$work/record.txt"
# True while the game has an audio thread (an open device).
audio_open() { grep -qs '^SDLAudio' /proc/"$game_pid"/task/*/comm; }

sleep 1
press space  # leave the intro for the menu, which is quiet
sleep 1
audio_open && fail "an audio device is open in the quiet menu"
press F7     # sound off
press Down   # the wand moves: a cue, not heard
sleep 1
audio_open && fail "an audio device opened for a cue while muted"
press F7     # sound on
# Four moves of the wand, a cue each, about three ticks apart: silences of
# a tick or two lie between them.
xdotool windowfocus --sync "$window" key --delay 160 Up Down Up Down
within 2 audio_open || fail "no audio device opened for the cues"
within 3 eval '! audio_open' || fail "the audio device stayed open after the cues"
press Escape  # Esc on the menu ends the program
wait_exit 5
[ "$game_status" = 0 ] || fail "exit status $game_status, not 0"

# The session replayed headless, its sound captured, by its first line's
# command as a shell reads it. A Windows program writes it for cmd, whose
# backslashes stand for themselves: doubled, a POSIX shell keeps them too.
first="$(head -1 "$work/record.txt")"
[ -z "${BELUNA_WINDOWS_PROGRAM:-}" ] || first="${first//\\/\\\\}"
eval "replay=(${first#\# replay: beluna })"
(cd "$work" && "$program" "${replay[@]}" --data "$data" --audio "$work/replay.wav") ||
  fail "the replay ended with status $?"
od -An -v -td2 -w2 "$work/audio.raw" | awk '{ print $1 }' >"$work/device.txt"
od -An -v -td2 -w2 -j 44 "$work/replay.wav" | awk '{ print $1 }' >"$work/replay.txt"
# The device's stream from its first sound on, and the replay's from the
# start of its last sound after a quarter of a second of silence (the muted
# cue comes before): the first must be the start of the second, and reach
# past the replay's last sound.
awk -v device="$work/device.txt" '
  BEGIN {
    while ((getline s < device) > 0) {
      if (s != 0 && !n) lead = d
      if (s != 0 || n) dev[n++] = s
      ++d
    }
  }
  { rep[NR] = $1 }
  $1 != 0 { if (zeros >= 12000) start = NR; zeros = 0; last = NR; next }
  { ++zeros }
  END {
    if (!n) { print "the device played only silence"; exit 1 }
    if (lead > 1024 + 32) { print "the first sound came after " lead " samples of silence"; exit 1 }
    for (i = 0; i < n; ++i) {
      if (dev[i] != rep[start + i]) {
        print "sample " i " of the device is " dev[i] ", the replay has " rep[start + i]; exit 1
      }
    }
    if (start + n <= last) { print "the device closed " last - start - n + 1 " samples before the sound ended"; exit 1 }
    printf "the device played %d samples as the replay writes them, after %d of silence\n", n, lead
  }' "$work/replay.txt" >"$work/compare.txt" || fail "$(cat "$work/compare.txt")"
echo "ok: the device opened for the cues, $(cat "$work/compare.txt"), and closed"
