#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The BELUNA developers
# SPDX-License-Identifier: MIT
# Each layer includes only headers of its own folder and of the layers below
# it: game -> gfx -> platform -> system; the hosts' own OS parts (hosts/os)
# build on the platform and the system layer only; a host -> hosts/common
# and everything below; the page's machine also builds on the headless one
# (the page replays scripts in it); the programs take any of them. Nothing
# above the system layer names a system's header but hosts/os, and nothing
# below a host (nor hosts/common, which the window and the page share)
# names SDL or the browser.
#
#   include_direction.sh SOURCE-DIR
set -euo pipefail
cd "$1"

# folder: the folders whose headers its files may include
rules=(
  "system: system"
  "platform: platform system"
  "gfx: gfx platform"
  "game: game gfx platform"
  "hosts/os: hosts/os platform system"
  "hosts/common: hosts/common hosts/os platform system"
  "hosts/headless: hosts/headless hosts/common hosts/os platform"
  "hosts/sdl: hosts/sdl hosts/common hosts/os platform system"
  "hosts/web: hosts/web hosts/headless hosts/common hosts/os game platform"
  "hosts/desktop: hosts game platform system"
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

# A system's headers (POSIX's, Windows'), and the machines' (SDL, the
# browser, X11) below the hosts.
posix_headers='unistd|fcntl|dirent|grp|pwd|poll|termios|dlfcn|signal|sys/[a-z_]+'
windows_headers='windows|shlobj|shellapi|knownfolders|io|direct'
layers=(system platform gfx game hosts)
report() {
  while IFS= read -r hit; do
    echo "$hit: $1" >&2
    status=1
  done
}

# Only the system layer and hosts/os name a system's header, each Windows'
# in its windows/ folder; their headers and their sources for every system
# name none.
report "a system's header outside system/ and hosts/os/" < <(grep -rnE --include='*.cpp' \
  --include='*.hpp' "^#include <(${posix_headers}|${windows_headers})\.h>" "${layers[@]}" |
  grep -vE '^(system|hosts/os)/' || true)
report "Windows' header outside system/windows/ and hosts/os/windows/" < <(grep -rnE \
  --include='*.cpp' --include='*.hpp' "^#include <(${windows_headers})\.h>" system hosts/os |
  grep -vE '^(system|hosts/os)/windows/' || true)
report "a system's header in a file for every system" < <(grep -nE \
  "^#include <(${posix_headers}|${windows_headers})\.h>" system/*.hpp system/*.cpp \
  hosts/os/*.hpp hosts/os/*.cpp 2>/dev/null || true)
# What the machines share (the live clock, the replay format ...) is built
# for the window and the page alike: it names neither's header.
report "a machine's header below the hosts or in hosts/common" < <(grep -rnE --include='*.cpp' \
  --include='*.hpp' '^#include <(SDL|emscripten|X11)' system platform gfx game hosts/common || true)

[ "$status" -eq 0 ] && echo "every layer includes only what is below it"
exit "$status"
