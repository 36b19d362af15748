#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The BELUNA developers
# SPDX-License-Identifier: MIT
# Each layer includes only headers of its own folder and of the layers below
# it: game -> gfx -> platform; a host -> hosts/common and everything below;
# the page's machine and the window (which plays scripts with --play) also
# build on the headless one; the programs take any of them. Nothing below a host names SDL, the browser or a host folder.
#
#   include_direction.sh SOURCE-DIR
set -euo pipefail
cd "$1"

# folder: the folders whose headers its files may include
rules=(
  "platform: platform"
  "gfx: gfx platform"
  "game: game gfx platform"
  "hosts/common: hosts/common platform"
  "hosts/headless: hosts/headless hosts/common platform"
  "hosts/sdl: hosts/sdl hosts/headless hosts/common platform"
  "hosts/web: hosts/web hosts/headless hosts/common game platform"
  "hosts/desktop: hosts game platform"
)

status=0
for rule in "${rules[@]}"; do
  folder="${rule%%:*}"
  read -r -a allowed <<<"${rule#*:}"
  while IFS=: read -r file line text; do
    header="${text#*\"}"
    header="${header%%\"*}"
    ok=no
    for prefix in "${allowed[@]}"; do
      case "$header" in "$prefix"/*) ok=yes ;; esac
    done
    if [ "$ok" = no ]; then
      echo "$file:$line: $folder includes $header" >&2
      status=1
    fi
  done < <(grep -rn --include='*.cpp' --include='*.hpp' '^#include "' "$folder" || true)
done

# The machine-neutral layers know no machine.
while IFS= read -r hit; do
  echo "$hit: a machine's header below the hosts" >&2
  status=1
done < <(grep -rnE --include='*.cpp' --include='*.hpp' '^#include <(SDL|emscripten|X11)' game gfx platform || true)

[ "$status" -eq 0 ] && echo "every layer includes only what is below it"
exit "$status"
