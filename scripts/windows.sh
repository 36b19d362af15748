#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The BELUNA developers
# SPDX-License-Identifier: MIT
# Builds beluna.exe and beluna-emu.exe for 64-bit Windows with Debian's
# MinGW-w64 compilers and packs them into build-win/: a portable zip and an
# installer. The libraries (SDL2, libpng, zlib) are built from Debian's own
# source packages, fetched with apt's tools under a private apt state and
# sources list in build-win/deps (the system's lists stay as they are),
# checked against their .dsc and cross-built once: a second run finds them
# in build-win/deps/prefix and rebuilds nothing. The data directory, the
# built-in character set and the icons come from a native build
# (build-win/native), as the page's do. Installs what is missing first
# (scripts/setup.sh windows).
#
#   scripts/windows.sh
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
out="$root/build-win"
deps="$out/deps"
prefix="$deps/prefix"
jobs="$(nproc)"

bash scripts/setup.sh windows

# The source packages, as Debian 12 has them.
sources=("libsdl2=2.26.5+dfsg-1" "libpng1.6" "zlib")
# The Debian mirror the system's own apt configuration names for bookworm's
# main component (read, never changed).
mirror="$(apt-get indextargets --format '$(REPO_URI) $(CODENAME) $(COMPONENT)' |
  awk '$2 == "bookworm" && $3 == "main" { print $1; exit }')"
[ -n "$mirror" ] || { echo "windows: apt names no mirror of Debian 12 (bookworm) main" >&2; exit 1; }

log() { echo "windows: $*"; }
# Runs a build step quietly, its output kept in a log shown when it fails.
quiet() {
  local name="$1"
  shift
  "$@" >"$deps/$name.log" 2>&1 || { tail -40 "$deps/$name.log" >&2; log "$name failed"; exit 1; }
}

apt_private() {
  local state="$deps/apt"
  mkdir -p "$state/lists/partial" "$state/cache/archives/partial" "$state/etc"
  echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $mirror bookworm main" \
    >"$state/etc/sources.list"
  apt_options=(
    -o "Dir::Etc::SourceList=$state/etc/sources.list" -o "Dir::Etc::SourceParts=$state/etc/none"
    -o "Dir::State::Lists=$state/lists" -o "Dir::Cache=$state/cache"
    -o "APT::Sandbox::User=root"
  )
}

# Fetches and unpacks one source package into deps/src; apt checks the files
# against the signed index, dpkg-source against the .dsc.
fetch() {
  local package="$1" name="${1%%=*}"
  local unpacked="$deps/src/$name"
  [ -d "$unpacked" ] && return
  [ -n "${apt_updated:-}" ] || { quiet apt-update apt-get "${apt_options[@]}" update; apt_updated=yes; }
  mkdir -p "$deps/download/$name"
  (cd "$deps/download/$name" && quiet "fetch-$name" apt-get "${apt_options[@]}" source --download-only "$package")
  local dsc
  dsc="$(ls "$deps/download/$name"/*.dsc)"
  quiet "unpack-$name" dpkg-source --require-strong-checksums -x "$dsc" "$unpacked.tmp"
  mv "$unpacked.tmp" "$unpacked"
  log "fetched $(basename "$dsc" .dsc), checked against its .dsc"
}

# What a library was built with: its options and the toolchain file. A
# library whose stamp says otherwise is built again.
recipe() { echo "$* prefix-mapped $(sha256sum cmake/mingw-w64.cmake | cut -c1-16)"; }

# The compilers' flags for the libraries: their sources' folder, named in
# SDL's assertion messages, becomes "deps", so that no build path is inside
# a DLL.
library_flags="-ffile-prefix-map=$deps=deps"

# Cross-builds one library with CMake into the prefix, once.
cross_build() {
  local name="$1"
  shift
  local stamp="$prefix/.built-$name"
  [ "$(cat "$stamp" 2>/dev/null)" = "$(recipe "$@")" ] && return
  log "cross-building $name"
  rm -rf "$deps/build-$name"
  quiet "configure-$name" cmake -S "$deps/src/$name" -B "$deps/build-$name" \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" -DBELUNA_WINDOWS_PREFIX="$prefix" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_C_FLAGS="$library_flags" "$@"
  quiet "build-$name" cmake --build "$deps/build-$name" -j"$jobs"
  quiet "install-$name" cmake --install "$deps/build-$name"
  recipe "$@" >"$stamp"
}

# zlib's static library alone (Debian's source leaves out the DLL's
# resource file).
zlib_static() {
  local stamp="$prefix/.built-zlib"
  [ "$(cat "$stamp" 2>/dev/null)" = "$(recipe zlibstatic)" ] && return
  log "cross-building zlib"
  rm -rf "$deps/build-zlib"
  quiet configure-zlib cmake -S "$deps/src/zlib" -B "$deps/build-zlib" \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" -DBELUNA_WINDOWS_PREFIX="$prefix" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_C_FLAGS="$library_flags"
  quiet build-zlib cmake --build "$deps/build-zlib" -j"$jobs" --target zlibstatic
  mkdir -p "$prefix/include" "$prefix/lib"
  cp "$deps/src/zlib/zlib.h" "$deps/build-zlib/zconf.h" "$prefix/include/"
  cp "$deps/build-zlib/libzlibstatic.a" "$prefix/lib/libz.a"
  recipe zlibstatic >"$stamp"
}

libraries() {
  mkdir -p "$deps/src"
  apt_private
  for package in "${sources[@]}"; do fetch "$package"; done
  # zlib and libpng linked into the programs; SDL2 as its DLL.
  zlib_static
  cross_build libpng1.6 -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
    -DZLIB_ROOT="$prefix" -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include"
  cross_build libsdl2 -DSDL_SHARED=ON -DSDL_STATIC=OFF -DSDL_TEST=OFF
}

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
  log "built $out/programs/beluna.exe and beluna-emu.exe"
}

# The DLLs a program or DLL needs that Windows itself does not bring, found
# in the prefix or the MinGW runtime, and theirs in turn.
needed_dlls() {
  local file dll
  for file in "$@"; do
    x86_64-w64-mingw32-objdump -p "$file" | sed -n 's/^\s*DLL Name: //p' | while read -r dll; do
      for place in "$prefix/bin" /usr/x86_64-w64-mingw32/lib; do
        if [ -f "$place/$dll" ]; then
          echo "$place/$dll"
          needed_dlls "$place/$dll"
        fi
      done
    done
  done | sort -u
}

# The folder both packs hold, in build-win/stage/BELUNA: the stripped
# programs, their DLLs, the data, the read-me, the licences; every file's
# time SOURCE_DATE_EPOCH (the last commit's, by default).
stage() {
  local version="$1" folder="$out/stage/BELUNA"
  rm -rf "$out/stage"
  mkdir -p "$folder/licences"
  for program in beluna beluna-emu; do
    x86_64-w64-mingw32-strip -o "$folder/$program.exe" "$out/programs/$program.exe"
  done
  cp $(needed_dlls "$folder/beluna.exe" "$folder/beluna-emu.exe") "$folder/"
  cp -r "$out/native/data" "$folder/data"
  # The title's underline as long as the title with its version.
  sed "s/@VERSION@/$version/" packaging/windows/README.txt |
    awk 'NR == 2 { gsub(/./, "=", title); print title; next } { title = $0; print }' |
    sed 's/$/\r/' >"$folder/README.txt"
  sed 's/$/\r/' LICENSE >"$folder/LICENSE.txt"
  for licence in LICENSES/*.txt; do sed 's/$/\r/' "$licence" >"$folder/licences/$(basename "$licence")"; done
  cp "$deps/src/libsdl2/LICENSE.txt" "$folder/licences/SDL2.txt"
  cp "$deps/src/libpng1.6/LICENSE" "$folder/licences/libpng.txt"
  cp "$deps/src/zlib/LICENSE" "$folder/licences/zlib.txt"
  cp /usr/share/doc/mingw-w64-x86-64-dev/copyright "$folder/licences/mingw-w64.txt"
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
# removes, made here.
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
  quiet makensis makensis -V2 -DVERSION="$version" -DSTAGE="$out/stage/BELUNA" \
    -DICON="$out/programs/beluna.ico" -DFILES="$lists" -DOUTFILE="$exe" packaging/windows/beluna.nsi
  log "wrote $exe"
}

libraries
content
programs
# The tree's version, as the programs tell it (0.1.0~dev+g1a2b3c4 between
# releases); the packs of another version go.
version="$(cmake -DSOURCE="$root" -P cmake/version.cmake)"
export SOURCE_DATE_EPOCH="${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct 2>/dev/null || date +%s)}"
rm -f "$out"/beluna-*-windows-x86_64.zip "$out"/beluna-*-windows-x86_64-setup.exe
stage "$version"
portable_zip "$out/beluna-$version-windows-x86_64.zip"
installer "$version" "$out/beluna-$version-windows-x86_64-setup.exe"
