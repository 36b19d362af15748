#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The BELUNA developers
# SPDX-License-Identifier: MIT
# Puts the text of FILE into README.md between its markers
# <!-- NAME: begin --> and <!-- NAME: end -->, in place of what they held:
# the figures that a script measures, written by that script.
#
#   bench/readme_block.sh NAME FILE
set -euo pipefail
cd "$(dirname "$0")/.."
name="$1"
text="$(cat "$2")"
begin="<!-- $name: begin -->" end="<!-- $name: end -->"
grep -qxF "$begin" README.md && grep -qxF "$end" README.md ||
  { echo "README.md has no markers $begin and $end" >&2; exit 1; }
begin="$begin" end="$end" text="$text" awk '
  $0 == ENVIRON["begin"] { print; print ENVIRON["text"]; skip = 1; next }
  $0 == ENVIRON["end"] { skip = 0 }
  !skip' README.md >README.md.new
mv README.md.new README.md
echo "README.md: the $name written" >&2
