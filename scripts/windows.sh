#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The BELUNA developers
# SPDX-License-Identifier: MIT
# Builds beluna.exe and beluna-emu.exe (with beluna.com and beluna-emu.com,
# the same programs for the command prompt) for 64-bit Windows with
# Debian's MinGW-w64 compilers and packs them into build-win/: a portable
# zip and an installer. The libraries come from
# scripts/windows_libraries.sh (built once, kept in build-win/deps); the
# data directory, the built-in character set and the icons from a native
# build (build-win/native), as the page's do. The packs' folder is what the
# build's install rules lay out (packaging/windows/CMakeLists.txt), and
# the same sources make the same bytes of both packs. Installs what is
# missing first (scripts/setup.sh windows).
#
#   scripts/windows.sh
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
out="$root/build-win"
prefix="$out/deps/prefix"
jobs="${BELUNA_JOBS:-$(nproc)}"

bash scripts/setup.sh windows
BELUNA_JOBS="$jobs" bash scripts/windows_libraries.sh

logs="$out"
source scripts/windows_steps.sh

# The content, made by the native tools.
content() {
  quiet configure-native cmake -S . -B "$out/native" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DBELUNA_TESTS=OFF -DBELUNA_BENCH=OFF
  quiet build-native cmake --build "$out/native" -j"$jobs" --target beluna_data beluna_icons
}

programs() {
  quiet configure-programs cmake -S . -B "$out/programs" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" -DBELUNA_WINDOWS_PREFIX="$prefix" \
    -DBELUNA_NATIVE_BUILD="$out/native"
  quiet build-programs cmake --build "$out/programs" -j"$jobs"
  log "built $out/programs/beluna.exe and beluna-emu.exe, beluna.com and beluna-emu.com"
}

# The folder both packs hold, build-win/stage/BELUNA, as the install rules
# lay it out, the programs stripped; every file's time SOURCE_DATE_EPOCH
# (the last commit's, by default).
stage() {
  rm -rf "$out/stage"
  quiet install-programs cmake --install "$out/programs" --prefix "$out/stage/BELUNA" --strip
  find "$out/stage" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
}

# The portable zip: its members in name order, with fixed times and no
# owner, so that the same sources make the same bytes.
portable_zip() {
  local zip="$1"
  rm -f "$zip"
  (cd "$out/stage" && find BELUNA -print | LC_ALL=C sort |
    TZ=UTC zip -q -X -D -9 "$zip" -@)
  log "wrote $zip"
}

# The installer, from the staged files: the lists of what it installs and
# removes, made here, and the size the uninstall entry tells (KiB).
installer() {
  local version="$1" exe="$2" lists="$out/stage/files.nsh" file
  {
    echo '!macro InstallFiles'
    (cd "$out/stage/BELUNA" && find . -type d -printf '%P\n' | LC_ALL=C sort) | while read -r file; do
      [ -n "$file" ] && echo "  CreateDirectory \"\$INSTDIR\\${file//\//\\}\""
    done
    (cd "$out/stage/BELUNA" && find . -type f -printf '%P\n' | LC_ALL=C sort) | while read -r file; do
      echo "  File \"/oname=${file//\//\\}\" \"$out/stage/BELUNA/$file\""
    done
    echo '!macroend'
    echo '!macro RemoveFiles'
    (cd "$out/stage/BELUNA" && find . -type f -printf '%P\n' | LC_ALL=C sort) | while read -r file; do
      echo "  Delete \"\$INSTDIR\\${file//\//\\}\""
    done
    (cd "$out/stage/BELUNA" && find . -mindepth 1 -type d -printf '%P\n' | LC_ALL=C sort -r) | while read -r file; do
      echo "  RMDir \"\$INSTDIR\\${file//\//\\}\""
    done
    echo '!macroend'
  } >"$lists"
  local bytes
  bytes="$(find "$out/stage/BELUNA" -type f -printf '%s\n' | awk '{ sum += $1 } END { print sum }')"
  local project
  project="$(sed -n 's/^project(beluna VERSION \([^ ]*\).*/\1/p' CMakeLists.txt)"
  quiet makensis makensis -V2 -DVERSION="$version" -DFILE_VERSION="$project.0" -DSTAGE="$out/stage/BELUNA" \
    -DICON="$out/programs/beluna.ico" -DFILES="$lists" -DSIZE_KIB="$(((bytes + 1023) / 1024))" \
    -DOUTFILE="$exe" packaging/windows/beluna.nsi
  log "wrote $exe"
}

content
programs
# The tree's version, as the programs tell it (0.1.0~dev+g1a2b3c4 between
# releases); the packs of another version go.
version="$(cmake -DSOURCE="$root" -P cmake/version.cmake)"
export SOURCE_DATE_EPOCH="${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct 2>/dev/null || date +%s)}"
rm -f "$out"/beluna-*-windows-x86_64.zip "$out"/beluna-*-windows-x86_64-setup.exe
stage
portable_zip "$out/beluna-$version-windows-x86_64.zip"
installer "$version" "$out/beluna-$version-windows-x86_64-setup.exe"
