#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The BELUNA developers
# SPDX-License-Identifier: MIT
# The README's table of figures, from one run of the benchmarks on this
# machine: every benchmark program (five repetitions, their medians, each
# beside its reference from the same run), then the window on a virtual X
# server (its start-up, CPU, wake-ups and frame pacing). Prints the machine
# and the table in Markdown; with --readme it also writes them into
# README.md between the figures markers.
#
#   bash bench/figures.sh [--readme] [build-dir]      (default build)
source "$(dirname "$0")/../tests/window/lib.sh"
cd "$(dirname "$0")/.."
readme=no
if [ "${1:-}" = --readme ]; then
  readme=yes
  shift
fi
build="$(realpath "${1:-build}")"
log="$work/benchmarks.txt"
load="$(cut -d' ' -f1 /proc/loadavg)"

cmake --build "$build" -j"$(nproc)" --target beluna beluna-emu beluna_data busiest_frame_bench \
  play_frame_bench \
  raster_bench real_bench sharp_scale_bench shot_bench startup_bench load_bench audio_bench process_bench \
  window_start_bench frame_interval >/dev/null

echo "figures: the benchmarks (a few minutes)" >&2
for program in busiest_frame_bench play_frame_bench raster_bench real_bench sharp_scale_bench shot_bench startup_bench load_bench \
    audio_bench process_bench; do
  "$build/bench/$program" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    >>"$log" 2>>"$work/context.txt"
done
echo "figures: the window on a virtual X server" >&2
# The server stays as it is between the windows (start_display), as a
# desktop's does; otherwise each would first wait for it to reset.
start_display
"$build/bench/window_start_bench" --benchmark_repetitions=5 \
  --benchmark_report_aggregates_only=true >>"$log" 2>>"$work/context.txt"
pacing="$("$build/bench/frame_interval" 20)"
usage="$(bash bench/cpu_usage.sh "$build" 10)"

# The time of a benchmark; and "TIME | REFERENCE-TEXT REFERENCE-TIME (RATIO)"
# from its ratio's line, which holds both times of the one program's run.
time_of() { awk -v n="$1" '$1 == "time" && $2 == n { print $4, $5; exit }' "$log"; }
beside() {
  awk -v a="$1" -v b="$2" -v text="$3" '$1 == "ratio" && $2 == a && $4 == b {
    sub(/^\(/, "", $7); sub(/\)$/, "", $11)
    printf "%s %s | %s %s %s (%s)", $7, $8, text, $10, $11, $6; exit }' "$log"
}
# beluna-emu's time beside beluna's from the paired run's median line, whose
# counters hold beluna's time and the ratio of the two.
paired() {
  awk '$1 == "BM_WonReplayPaired/manual_time_median" {
    for (i = 1; i <= NF; ++i) {
      if ($i ~ /^beluna_ms=/) { sub(/^beluna_ms=/, "", $i); ms = $i }
      if ($i ~ /^emu_per_beluna=/) { sub(/^emu_per_beluna=/, "", $i); ratio = $i }
    }
    printf "%s %s | beluna %.3g ms, run by turns (%.3gx)", $2, $3, ms, ratio; exit }' "$log"
}
cpu_of() { awk -v w="$1" '$1 == w { print $2 }' <<<"$usage"; }
wakeups_of() { awk -v w="$1" '$1 == w { print $7 }' <<<"$usage"; }

figures="$(
  cpu="$(lscpu | sed -n 's/^Model name: *//p' | head -1)"
  compiler="$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$build/CMakeCache.txt")"
  fold -s -w 76 <<<"Measured by \`bash bench/figures.sh\` on $(date -u +%Y-%m-%d): $cpu, \
$(nproc) cores, Linux $(uname -r), $("$compiler" --version | head -1), built \
$(sed -n 's/^CMAKE_BUILD_TYPE:STRING=//p' "$build/CMakeCache.txt"). The machine is shared \
(load average $load as the run began): each ratio, against its \
reference in the same run, tells more than the times. Medians of five repetitions, \
processor time unless marked real; *synthetic* marks a made-up worst case rather than \
the game's own data." | sed 's/ *$//'
  echo
  echo "| what | time | beside it |"
  echo "|---|---|---|"
  echo "| compose the busiest real play frame (the replay suite's won session, 18 actors) into its two blocks and put both on the screen | $(beside BM_BusiestPlayFrame/as_played BM_MemcpyScreen "memcpy of the screen's 64000 bytes") |"
  echo "| the same with the frame-rate overlay | $(beside BM_BusiestPlayFrame/fps_overlay BM_MemcpyScreen memcpy) |"
  echo "| compose a play frame, *synthetic*: every actor at once, the largest pictures the layout allows, full of holes | $(beside BM_ComposePlayFrame BM_MemcpyScreen memcpy) |"
  echo "| copy the 320 x 180 backdrop block | $(beside BM_CopyBlock320x180 BM_Memcpy320x180 memcpy) |"
  echo "| a screen of transparent sprite draws, *synthetic* | $(beside BM_TransparentSpritesScreen BM_Memcpy320x200 memcpy) |"
  echo "| palette lookup of the 64000 pixels | $(beside BM_PresentPaletteLookup BM_Memcpy320x200Rgba "memcpy of the 256000 output bytes") |"
  echo "| sharp scaling of a whole frame to 960 x 720 on the CPU, without direct rendering (a frame redoes only its changed rows) | $(beside BM_SharpScale960x720 BM_Memcpy960x720Argb "memcpy of the 2.76 MB written") |"
  echo "| one PNG shot of the busiest play frame | $(beside BM_PngShot/as_shots_are BM_PngShot/zlib_default "the same at zlib's default level") |"
  echo "| start-up to the intro's first frame, headless, in the process | $(time_of StartUpToTheIntro) | |"
  echo "| start-up of a headless run, the whole process (real data, quits at tick 1) | $(beside BM_HeadlessStartUp BM_EmptyProcess "an empty C++ program") |"
  echo "| the window from SDL_Init to its first frame, 960 x 720 on Xvfb (no direct rendering, never reset between windows, as a desktop), real time | $(beside BM_WindowFirstFrame BM_BareWindowFirstFrame "a bare SDL window pushing its surface once") |"
  echo "| the won session of the replay suite, with its shots and sound, beluna-emu | $(paired) |"
  echo "| load thirty pictures, *synthetic* pictures of the game's sizes | $(time_of LoadThirtyPictures) | |"
  echo "| render 10 ms of the speaker while a tune plays | $(time_of BM_AudioCallbackPlaying) | |"
  for op in Add32:"single add" Mul32:"single multiply" Div32:"single divide" Add64:"double add" \
      Mul64:"double multiply" Div64:"double divide" Less64:"double compare" Narrow:"double to single"; do
    echo "| integer-only ${op#*:} | $(beside "Soft${op%%:*}" "Hardware${op%%:*}" hardware) |"
  done
  echo "| a double to text, integer-only | $(beside DoubleText LibraryDoubleText "std::to_chars to 16 digits") |"
  echo "| the window's CPU, title menu / play / held under the player's menu, 960 x 720 on Xvfb | $(cpu_of menu) % / $(cpu_of play) % / $(cpu_of held) % of one core | |"
  echo "| wake-ups a second, all threads, title menu / play / the player's menu | $(wakeups_of menu) / $(wakeups_of play) / $(wakeups_of held) | the tick rate 18.2 |"
  echo "| frame interval over 20 s, mean and standard deviation | $(awk 'NR == 1 { print $4, "s,", $12, "s" }' <<<"$pacing") | the tick $(awk 'NR == 1 { sub(/\)/, "", $10); print $7, "s: ratio", $10 }' <<<"$pacing") |"
)"
echo "$figures"
if [ "$readme" = yes ]; then
  echo "$figures" >"$work/figures.md"
  bash bench/readme_block.sh figures "$work/figures.md"
fi
