#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The BELUNA developers
# SPDX-License-Identifier: MIT
# The include check catches what it is for: on a copy of the tree's layers
# it passes, and with one wrong include planted in a file it fails and
# names that file, for each case below.
#
#   planted_violations.sh SOURCE-DIR
set -uo pipefail
source_dir="$(realpath "$1")"
check="$source_dir/tests/layers/include_direction.sh"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

copy_tree() {
  rm -rf "$work/tree"
  mkdir -p "$work/tree"
  (cd "$source_dir" && cp -a --parents system platform gfx game hosts "$work/tree/")
}

copy_tree
bash "$check" "$work/tree" >"$work/out" 2>&1 || fail "the tree as it is fails: $(cat "$work/out")"

# file: the line planted at its top
cases=(
  'system/device_names.cpp:#include "platform/files/files.hpp"'
  'system/system_files.hpp:#include "hosts/os/places.hpp"'
  'hosts/os/posix/held_folder.cpp:#include "hosts/common/messages/printable.hpp"'
  'hosts/os/small_file.hpp:#include <unistd.h>'
  'hosts/os/posix/console.cpp:#include <windows.h>'
  'hosts/common/shots/shot_folder.cpp:#include <fcntl.h>'
  'platform/files/files.cpp:#include "hosts/os/files.hpp"'
  'hosts/common/live/live_clock.cpp:#include <SDL.h>'
)
for planted in "${cases[@]}"; do
  file="${planted%%:*}"
  line="${planted#*:}"
  copy_tree
  [ -f "$work/tree/$file" ] || fail "no $file to plant '$line' in"
  { echo "$line"; cat "$work/tree/$file"; } >"$work/planted"
  mv "$work/planted" "$work/tree/$file"
  if bash "$check" "$work/tree" >"$work/out" 2>&1; then
    fail "'$line' in $file passes the check"
  fi
  grep -q "^$file:1:" "$work/out" ||
    fail "'$line' in $file: the check does not name it: $(cat "$work/out")"
done
echo "the include check fails on each of ${#cases[@]} planted includes and names the file"
