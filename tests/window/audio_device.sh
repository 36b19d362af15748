#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The BELUNA developers
# SPDX-License-Identifier: MIT
# The audio device is open only while there is sound to hear: none in the
# quiet menu, none for a cue while the sound is muted, one as a cue plays,
# none again a moment after. The samples that
# reach it are those a headless replay of the session writes to its WAV
# file, sample for sample. SDL's disk driver stands in for a sound card; it
# starts its file anew at every opening, so the file holds the cue alone.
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
press Down   # a cue
within 2 audio_open || fail "no audio device opened for the cue"
within 3 eval '! audio_open' || fail "the audio device stayed open after the cue"
press Escape  # Esc on the menu ends the program
wait_exit 5
[ "$game_status" = 0 ] || fail "exit status $game_status, not 0"

# The session replayed headless, its sound captured.
read -r -a replay <<<"$(head -1 "$work/record.txt" | sed 's/^# replay: beluna //')"
(cd "$work" && "$program" "${replay[@]}" --data "$data" --audio "$work/replay.wav") ||
  fail "the replay ended with status $?"
# One sample a line, without the silence before and after the sound.
samples() { od -An -v -td2 -w2 "$@" | awk '$1 != 0 { last = NR } { s[NR] = $1 }
  END { for (i = 1; i <= last; ++i) if (s[i] != 0 || started) { started = 1; print s[i] } }'; }
samples "$work/audio.raw" >"$work/device.txt"
samples -j 44 "$work/replay.wav" >"$work/replay.txt"
count="$(wc -l <"$work/device.txt")"
[ "$count" -gt 500 ] || fail "the cue reached the device as $count samples"
# The cue is the last sound of both.
tail -n "$count" "$work/replay.txt" | cmp -s - "$work/device.txt" ||
  fail "the device played other samples than the replay's $(wc -l <"$work/replay.txt")"
echo "ok: the device opened for the cue, played its $count samples as the replay writes them, and closed"
