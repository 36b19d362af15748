#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The BELUNA developers
# SPDX-License-Identifier: MIT
# Each layer includes only headers of its own folder and of the layers below
# it: game -> gfx -> platform; a host -> hosts/common and everything below;
# the page's machine also builds on the headless one (the page replays
# scripts in it); the programs take any of them; the system
# layer hosts/os implements what the others declare. Nothing below a host
# names SDL, the browser, a host folder or a system header, and hosts/common
# names no machine's header either.
#
#   include_direction.sh SOURCE-DIR
set -euo pipefail
cd "$1"

# folder: the folders whose headers its files may include
rules=(
  "platform: platform"
  "gfx: gfx platform"
  "game: game gfx platform"
  "hosts/os: hosts platform"
  "hosts/common: hosts/common hosts/os platform"
  "hosts/headless: hosts/headless hosts/common hosts/os platform"
  "hosts/sdl: hosts/sdl hosts/common hosts/os platform"
  "hosts/web: hosts/web hosts/headless hosts/common hosts/os game platform"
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

# The machine-neutral layers know no machine and no operating system: what
# the system does for them is the system layer's (hosts/os).
os_headers='unistd|fcntl|dirent|pwd|poll|termios|dlfcn|signal|windows|shlobj|shellapi|io|direct|sys/[a-z_]+'
while IFS= read -r hit; do
  echo "$hit: a machine's or a system's header below the hosts" >&2
  status=1
done < <(grep -rnE --include='*.cpp' --include='*.hpp' \
  "^#include <(SDL|emscripten|X11|(${os_headers})\.h>)" game gfx platform || true)

# What the machines share (the live clock, the replay format ...) is built
# for the window and the page alike: it names neither's header.
while IFS= read -r hit; do
  echo "$hit: a machine's header in hosts/common" >&2
  status=1
done < <(grep -rnE --include='*.cpp' --include='*.hpp' '^#include <(SDL|emscripten|X11)' hosts/common || true)

# Only the system layer names a system's header among the hosts, each in the
# folder of its system; its other files name none.
while IFS= read -r hit; do
  echo "$hit: Windows' header outside hosts/os/windows" >&2
  status=1
done < <(grep -rnE --include='*.cpp' --include='*.hpp' '^#include <(windows|shlobj|shellapi|knownfolders)\.h>' \
  hosts | grep -v '^hosts/os/windows/' || true)
while IFS= read -r hit; do
  echo "$hit: a system's header in hosts/os outside its system's folder" >&2
  status=1
done < <(grep -nE "^#include <(${os_headers}|knownfolders)\.h>" hosts/os/*.hpp hosts/os/*.cpp 2>/dev/null || true)

[ "$status" -eq 0 ] && echo "every layer includes only what is below it"
exit "$status"
