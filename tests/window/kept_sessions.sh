#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The BELUNA developers
# SPDX-License-Identifier: MIT
# A session kept without asking: a lost Easy game played in the window,
# standing still until the end panel (a gem may come to her), after a
# while on the menu. Its kept
# record notes the game, beluna --best --all lists it, and the record
# replays headless to the same end panel and the same line of --results.
# Watched again with --from-game 1 the window starts in the game itself,
# the menu's ticks run at once. With keep_records = no nothing is kept.
#
#   kept_sessions.sh PROGRAM DATA-DIR
source "$(dirname "$0")/lib.sh"
program="$(realpath "$1")"
data="$(realpath "$2")"
records="$XDG_STATE_HOME/beluna/records"

start_display
start_game "$program" --data "$data"
sleep 1
press space        # leave the intro
sleep 6            # a while on the menu
press Return       # an Easy game
# Three hits and the end delay, as the time of day seeds them: the record,
# written as the session goes, notes the game as its panel appears.
kept_note() { grep -qs '^# game=' "$records"/session-*.txt; }
within 60 kept_note || fail "no game ended in a minute"
sleep 0.3
press Print        # the lost panel
sleep 0.3
press space
sleep 0.5
press Escape
wait_exit 5
[ "$game_status" = 0 ] || fail "exit status $game_status, not 0"
expect_screenshots 1 1600x1200
panel_shot="${shots[0]}"

kept=("$records"/session-*.txt)
[ "${#kept[@]}" = 1 ] && [ -f "${kept[0]}" ] || fail "kept: ${kept[*]}"
record="${kept[0]}"
note="$(grep '^# game=' "$record")" || fail "the record notes no game: $(cat "$record")"
case "$note" in
  "# game=1 result=lost difficulty=easy gems="*" ticks="*" date="????-??-??T??:??) ;;
  *) fail "the game's note: $note" ;;
esac

"$program" --best --all >"$work/best" 2>"$work/best.err" || fail "--best --all: status $?"
grep -q "^  game  1  lost     easy   *[0-9]:[0-9][0-9]\.[0-9]  *[0-9]* gems  ....-..-.. ..:..$" "$work/best" \
  || fail "--best --all lacks the game: $(cat "$work/best")"
grep -q "^Hard game$" "$work/best" || fail "--best lacks the Hard table"

mkdir "$work/replay"
cd "$work/replay"
first="$(head -1 "$record")"
eval "command=(${first#\# replay: beluna })"
"$program" "${command[@]}" --results >"$work/results" 2>"$work/replay.err" \
  || fail "the kept record's replay: status $?: $(cat "$work/replay.err")"
[ "$(cat "$work/results")" = "${note#\# }" ] && fail "a replay's line has no date"
[ "$(cat "$work/results") date=${note##* date=}" = "${note#\# }" ] \
  || fail "the replay's line: $(cat "$work/results"), the record's: $note"
expect_sampled "$panel_shot" "$work/replay/$(basename "$panel_shot")"

# Watched from its first game: in the game within a second of the window,
# its bonus slots at the strip's right end (the note that the record is
# watched covers the rest), where the record from the start would still be
# on the menu.
first_tick="${note##*first-tick=}"
first_tick="${first_tick%% *}"
grep -v '^[0-9]* shot ' "$record" | grep -v '^#' >"$work/strip.txt"
echo "$((first_tick + 2)) shot strip.png" >>"$work/strip.txt"
echo "$((first_tick + 3)) quit" >>"$work/strip.txt"
"$program" --headless --data "$data" --start "$(sed -n 's/.*--start \([0-9:]*\).*/\1/p' <<<"$first")" \
  --script "$work/strip.txt" --shots "$work/replay" 2>"$work/replay.err" \
  || fail "the strip's replay: $(cat "$work/replay.err")"
convert "$work/replay/strip.png" -crop 64x20+256+0 +repage "$work/replay-strip.png"
# The window's own capture is of its 4:3 picture: compared as colours.
shows_strip() {
  shoot "$work/watched.png"
  convert "$work/watched.png" -sample 320x200! -crop 64x20+256+0 +repage "$work/watched-strip.png"
  differing="$(compare -metric AE -fuzz 3% "$work/watched-strip.png" "$work/replay-strip.png" null: 2>&1 || true)"
  [ "$differing" -lt 20 ] 2>/dev/null
}
window_title="Watching a record" start_game "$program" --play "$record" --from-game 1
within 4 shows_strip || fail "the watched window does not show the game's strip ($differing pixels differ)"
kill "$game_pid"
wait "$game_pid" 2>/dev/null || true
game_pid=""

# From the menu's Best times: a best of that record (written here as the
# table has it) watched again in a window of its own beside the session.
best="$XDG_STATE_HOME/beluna/best-times.txt"
echo "${note#\# } record=$(basename "$record")" | sed 's/result=lost/result=won/' >"$best"
start_game "$program" --data "$data"
sleep 1
press space
sleep 0.3
press F1 Up Up Return  # Best times, above Quit
sleep 0.3
press Down Return      # its first game
watcher=""
for _ in $(seq 100); do
  watcher="$(xdotool search --name "Watching a record" 2>/dev/null | head -1 || true)"
  [ -n "$watcher" ] && break
  sleep 0.1
done
[ -n "$watcher" ] || fail "no window watches the best again: $(cat "$work/stderr")"
grep -qF "watching game 1 of $record" "$work/stderr" || fail "the record is not named: $(cat "$work/stderr")"
grep -q "its link: http://127.0.0.1:8080/?watch=1&start=" "$work/stderr" || fail "no link"
xdotool windowfocus --sync "$watcher" key Escape
sleep 0.5
xdotool search --name "Watching a record" >/dev/null 2>&1 && fail "Esc did not stop the watching"
xdotool windowfocus --sync "$window" key Escape
wait_exit 5
rm "$best"

# Kept no more: a given-up game leaves no record.
printf '[game]\nkeep_records = no\n' >"$settings"
start_game "$program" --data "$data"
sleep 1
press space
sleep 0.3
press Return
sleep 1
press Escape space
sleep 0.3
press Escape
wait_exit 5
kept=("$records"/session-*.txt)
[ "${#kept[@]}" = 1 ] || fail "keep_records = no still kept: ${kept[*]}"
echo "ok: the lost game kept, listed and replayed; watched from its first frame and from the menu; keeping off"
