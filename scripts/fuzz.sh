#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The BELUNA developers
# SPDX-License-Identifier: MIT
# Builds the libFuzzer targets (AddressSanitizer and UBSan) with clang++ in
# build-fuzz and runs each for the given number of seconds (default 600),
# FUZZ_JOBS targets at a time (default 4), starting from a seed corpus of the
# game's data files and a few small hand-made inputs. Prints one line of
# figures per target; exits 1 when any target found a problem.
#
#   scripts/fuzz.sh [seconds]          FUZZ_JOBS=6 scripts/fuzz.sh 600
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-600}"
jobs="${FUZZ_JOBS:-4}"

CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DBELUNA_FUZZ=ON -DBELUNA_TESTS=OFF -DBELUNA_BENCH=OFF >/dev/null
cmake --build build-fuzz -j"$jobs" --target beluna_fuzz beluna_data >/dev/null

targets=()
for target in build-fuzz/fuzz/*_fuzz; do
  [ -x "$target" ] && targets+=("$(basename "$target")")
done

# Every target gets a seed directory, even an empty one: libFuzzer stops
# with an error when a corpus directory is missing.
seeds="build-fuzz/fuzz-seeds"
rm -rf "$seeds"
for name in "${targets[@]}"; do mkdir -p "$seeds/$name"; done
data="build-fuzz/data"

# Pictures and the font as the game ships them.
find "$data" -iname '*.pcx' -exec cp {} "$seeds/pcx_fuzz/" \;
find "$data" -iname '*.8x8' -exec cp {} "$seeds/font_fuzz/" \;

# The text files behind a script of reads (8 bytes, 2 bits a read).
for f in "$data"/options "$data"/texts.dat "$data"/sounds "$data"/scene*.txt; do
  { printf '\x1b\x6c\x93\x00\xe4\x39\x72\x1e'; cat "$f"; } > "$seeds/text_fuzz/$(basename "$f")"
done
printf '\x00\x55\xaa\xff\x1b\x6c\x93\xe4show_log\r\nshow_fps\r\n' > "$seeds/text_fuzz/options"
printf '\x55\x55\x55\x55\x55\x55\x55\x55 12 , 34\r\n2.5,-7E2,&H1F, "a,b" x\n\r\ny\x1a' > "$seeds/text_fuzz/mixed"

# The data files behind the byte that picks their reader: 0 options,
# 1 texts, 2 sounds, 3 to 7 the scenes of pages 1 to 5.
seed_data_file() {  # choice file
  { printf "\\x$(printf %02x "$1")"; cat "$2"; } > "$seeds/data_files_fuzz/$(basename "$2")"
}
seed_data_file 0 "$data/options"
seed_data_file 1 "$data/texts.dat"
seed_data_file 2 "$data/sounds"
for page in 1 2 3 4 5; do seed_data_file $((page + 2)) "$data/scene$page.txt"; done
printf '\x00show_log\r\nshow_fps\r\n' > "$seeds/data_files_fuzz/options-set"

# The cue of every sound, and a few strings of the music language.
while IFS=, read -r sound cue; do
  [ -n "$cue" ] && printf '%s' "$cue" > "$seeds/music_fuzz/$sound"
done < "$data/sounds"
printf 'MB T120 L8 O3 C D E F G A B > C P4 N37 N0 C#. D-.. E+16' > "$seeds/music_fuzz/notes"
printf 'T32 L64 ML O6 < > MF C2 MS P1 T255 L1 O0 C' > "$seeds/music_fuzz/extremes"

# Replay scripts: every command, comments, blank lines and one error.
printf '# a run\n0 key enter\n\n10 key space\r\n10 key f10\n12 shot a b.png\n5 key A\n99 quit\n' \
  > "$seeds/replay_script_fuzz/all"
printf '\t3\tkey\tesc \n7 key up\n7 key down\n7 key left\n7 key right\n18446744073709551615 quit\n' \
  > "$seeds/replay_script_fuzz/keys"
printf '1 key enter\n2 jump\n' > "$seeds/replay_script_fuzz/error"

# Settings files behind the byte that picks the setting saved: every
# section, comments, CRLF, damage.
printf '\x00[window]\nfullscreen = no ; yes / no\nwidth = 960\nheight = 720\naspect = 4:3\n' \
  > "$seeds/settings_fuzz/window"
printf '\x01[sound]\r\nvolume = 100\r\nmute = no\r\n[keys]\r\nLeft Ctrl = space\r\n' \
  > "$seeds/settings_fuzz/crlf"
printf '\x03; mine\n[gamepad]\na = space\n  leftx- : left\n[video\nx\n[keys]\n; key = game key\n' \
  > "$seeds/settings_fuzz/damaged"

# Best-times tables: both difficulties, a slow game, a kept line, damage.
printf '# x\n# Easy\ngame=1 result=won difficulty=easy gems=15 ticks=1212 time=1:06.5 first-tick=5 date=2027-01-04T18:30 record=session-20270104-183000.txt\n# Hard\ngame=2 result=won difficulty=hard gems=15 ticks=1500 time=1:22.3 first-tick=900 speed=70\n' \
  > "$seeds/best_times_fuzz/table"
printf 'game=1 result=lost difficulty=easy gems=3 ticks=9 first-tick=5\r\njunk\r\ngame=1 result=won difficulty=easy gems=15 ticks=1 first-tick=0\r\n' \
  > "$seeds/best_times_fuzz/damaged"

# user-dirs.dirs as xdg-user-dirs writes it, with CRLF lines, escapes and
# damage.
printf '# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR="$HOME/Desktop"\nXDG_PICTURES_DIR="$HOME/Pictures"\n' \
  > "$seeds/user_dirs_fuzz/plain"
printf 'XDG_PICTURES_DIR = "/srv/my \\"pics\\" \\\\ \\$x"\r\nXDG_PICTURES_DIR="$HOME\r\nXDG_PICTURES_DIR="rel"\n' \
  > "$seeds/user_dirs_fuzz/escapes"

# Small hand-made pictures and fonts: a 2 x 2 picture, a padded row, a run
# past a row, a font of a few glyphs.
pcx_header() {  # width-1 height-1 bytes-per-line
  printf '\x0a\x05\x01\x08\x00\x00\x00\x00'
  printf "\\x$(printf %02x "$1")\\x00\\x$(printf %02x "$2")\\x00"
  head -c 53 /dev/zero
  printf "\\x01\\x$(printf %02x "$3")\\x00"
  head -c 60 /dev/zero
}
palette() { printf '\x0c'; head -c 768 /dev/urandom; }
{ pcx_header 1 1 2; printf '\x01\x02\xc2\x03'; palette; } > "$seeds/pcx_fuzz/tiny.pcx"
{ pcx_header 2 0 4; printf '\x01\x02\x03\x00'; palette; } > "$seeds/pcx_fuzz/padded.pcx"
{ pcx_header 1 0 2; printf '\xc5\x07'; palette; } > "$seeds/pcx_fuzz/runpast.pcx"
head -c 2048 /dev/urandom > "$seeds/font_fuzz/random.8x8"
head -c 100 /dev/urandom > "$seeds/font_fuzz/short.8x8"

# Runs one target; its log keeps libFuzzer's final statistics.
run_target() {  # name
  local name="$1" corpus="build-fuzz/fuzz-corpus/$1" log="build-fuzz/$1.log"
  mkdir -p "$corpus"
  if "build-fuzz/fuzz/$name" -max_total_time="$seconds" -max_len=140000 -timeout=10 \
      -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="build-fuzz/$name-" \
      "$corpus" "$seeds/$name" >"$log" 2>&1; then
    echo ok > "build-fuzz/$name.result"
  else
    echo failed > "build-fuzz/$name.result"
  fi
}

echo "fuzz: ${#targets[@]} targets for ${seconds}s each, $jobs at a time"
running=0
for name in "${targets[@]}"; do
  rm -f "build-fuzz/$name.result"
  if [ "$running" -ge "$jobs" ]; then
    wait -n
    running=$((running - 1))
  fi
  run_target "$name" &
  running=$((running + 1))
done
wait

status=0
for name in "${targets[@]}"; do
  log="build-fuzz/$name.log"
  runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)"
  corpus="$(find "build-fuzz/fuzz-corpus/$name" -type f | wc -l)"
  result="$(cat "build-fuzz/$name.result" 2>/dev/null || echo failed)"
  printf 'fuzz: %-20s %12s runs  corpus %5s  %s\n' "$name" "${runs:-?}" "$corpus" "$result"
  if [ "$result" != ok ]; then
    echo "fuzz: $name found a problem; see $log" >&2
    tail -40 "$log" >&2
    status=1
  fi
done
exit "$status"
