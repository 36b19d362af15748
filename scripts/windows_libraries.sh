#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The BELUNA developers
# SPDX-License-Identifier: MIT
# Cross-builds the libraries of the Windows programs (SDL2, libpng, zlib)
# into build-win/deps/prefix, from Debian's own source packages, fetched
# with apt's tools under a private apt state and sources list in
# build-win/deps (the system's lists stay as they are) and checked against
# their .dsc. Each is built once: a second run finds it in the prefix and
# rebuilds nothing. Their licences, and the MinGW-w64 runtime's, go into
# the prefix's share/licences for the packs. scripts/windows.sh runs it.
#
#   scripts/windows_libraries.sh
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
deps="$root/build-win/deps"
prefix="$deps/prefix"
jobs="${BELUNA_JOBS:-$(nproc)}"
mkdir -p "$deps"

# The source packages, as Debian 12 has them.
sources=("libsdl2=2.26.5+dfsg-1" "libpng1.6" "zlib")
# The Debian mirror the system's own apt configuration names for bookworm's
# main component (read, never changed).
mirror="$(apt-get indextargets --format '$(REPO_URI) $(CODENAME) $(COMPONENT)' |
  awk '$2 == "bookworm" && $3 == "main" { print $1; exit }')"
[ -n "$mirror" ] || { echo "windows: apt names no mirror of Debian 12 (bookworm) main" >&2; exit 1; }

logs="$deps"
source scripts/windows_steps.sh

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
# a DLL. The flag is quoted for the shell that runs the compilers, as the
# folder may hold a blank.
library_flags="\"-ffile-prefix-map=$deps=deps\""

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

# The licences the packs carry beside the libraries and the runtime.
licences() {
  local folder="$prefix/share/licences"
  mkdir -p "$folder"
  cp "$deps/src/libsdl2/LICENSE.txt" "$folder/SDL2.txt"
  cp "$deps/src/libpng1.6/LICENSE" "$folder/libpng.txt"
  cp "$deps/src/zlib/LICENSE" "$folder/zlib.txt"
  cp /usr/share/doc/mingw-w64-x86-64-dev/copyright "$folder/mingw-w64.txt"
}

mkdir -p "$deps/src"
apt_private
for package in "${sources[@]}"; do fetch "$package"; done
# zlib and libpng linked into the programs; SDL2 as its DLL.
zlib_static
cross_build libpng1.6 -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
  -DZLIB_ROOT="$prefix" -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include"
cross_build libsdl2 -DSDL_SHARED=ON -DSDL_STATIC=OFF -DSDL_TEST=OFF
licences

