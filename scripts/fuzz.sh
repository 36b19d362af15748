#!/usr/bin/env bash
# Builds the libFuzzer targets with clang++ in build-fuzz and runs each for
# the given number of seconds (default 600), starting from a seed corpus of
# the game's data files and a few small hand-made inputs.
#
#   scripts/fuzz.sh [seconds]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-600}"
jobs="${FUZZ_JOBS:-4}"

CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DBELUNA_FUZZ=ON -DBELUNA_TESTS=OFF -DBELUNA_BENCH=OFF >/dev/null
cmake --build build-fuzz -j"$jobs" --target beluna_fuzz >/dev/null
# The game's data, compiled by the normal build, seeds the corpora.
cmake --build build-fuzz --target beluna_data >/dev/null 2>&1 || true

seeds="build-fuzz/fuzz-seeds"
rm -rf "$seeds"
mkdir -p "$seeds/pcx_fuzz" "$seeds/font_fuzz" "$seeds/text_fuzz"
data="build-fuzz/data"
if [ -d "$data" ]; then
  find "$data" -iname '*.pcx' -exec cp {} "$seeds/pcx_fuzz/" \;
  find "$data" -iname '*.8x8' -exec cp {} "$seeds/font_fuzz/" \;
  for f in "$data"/*; do
    case "$(basename "$f")" in
      *.pcx|*.PCX|*.8x8) ;;
      *) [ -f "$f" ] && { printf '\x1b\x6c\x93\x00\xe4\x39\x72\x1e'; cat "$f"; } > "$seeds/text_fuzz/$(basename "$f")" ;;
    esac
  done
fi
# Small hand-made inputs: a 2 x 2 picture, a padded row, a run past a row,
# a font of a few glyphs, fields with quotes, numbers and line ends.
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
printf '\x00\x55\xaa\xff\x1b\x6c\x93\xe4show_log\r\nshow_fps\r\n' > "$seeds/text_fuzz/options"
printf '\x55\x55\x55\x55\x55\x55\x55\x55 12 , 34\r\n2.5,-7E2,&H1F, "a,b" x\n\r\ny\x1a' > "$seeds/text_fuzz/mixed"

status=0
for target in build-fuzz/fuzz/*_fuzz; do
  name="$(basename "$target")"
  corpus="build-fuzz/fuzz-corpus/$name"
  mkdir -p "$corpus" "$seeds/$name"
  echo "fuzz: $name for ${seconds}s"
  if ! "$target" -max_total_time="$seconds" -max_len=140000 -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=0 -artifact_prefix="build-fuzz/$name-" "$corpus" "$seeds/$name" >"build-fuzz/$name.log" 2>&1; then
    echo "fuzz: $name found a problem; see build-fuzz/$name.log" >&2
    tail -40 "build-fuzz/$name.log" >&2
    status=1
  fi
done
exit "$status"
