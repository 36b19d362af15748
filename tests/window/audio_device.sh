#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The BELUNA developers
# SPDX-License-Identifier: MIT
# The audio device is open only while there is sound: none in the quiet
# menu, one as a cue plays (the cue's samples reach it whole), none again a
# moment after. SDL's disk driver stands in for a sound card.
#
#   audio_device.sh PROGRAM DATA-DIR
source "$(dirname "$0")/lib.sh"
program="$(realpath "$1")"
data="$(realpath "$2")"

export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/audio.raw"
start_display
start_game "$program" --data "$data"
# True while the game has an audio thread (an open device).
audio_open() { grep -qs '^SDLAudio' /proc/"$game_pid"/task/*/comm; }

sleep 1
press space  # leave the intro for the menu, which is quiet
sleep 1
audio_open && fail "an audio device is open in the quiet menu"
press Down   # the wand moves: a cue
within 2 audio_open || fail "no audio device opened for the cue"
within 3 eval '! audio_open' || fail "the audio device stayed open after the cue"
sounding="$(tr -d '\0' <"$work/audio.raw" | wc -c)"
[ "$sounding" -gt 1000 ] || fail "the cue reached the device as $sounding bytes that are not zero"
press Escape  # Esc on the menu ends the program
wait_exit 5
[ "$game_status" = 0 ] || fail "exit status $game_status, not 0"
echo "ok: the device opened for the cue ($sounding bytes not zero) and closed after it"
