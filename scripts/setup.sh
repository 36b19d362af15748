#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The BELUNA developers
# SPDX-License-Identifier: MIT
# Installs the Debian packages a command of the project needs, only those
# missing; uses sudo when not run as root.
#
#   scripts/setup.sh play       to build and play the game (scripts/play.sh)
#   scripts/setup.sh dev        to build and run the inner loop's tests (ctest --preset dev)
#   scripts/setup.sh web        to build the page (scripts/web.sh)
#   scripts/setup.sh packaging  to build and check the Debian package (scripts/deb.sh)
#   scripts/setup.sh windows    to build the Windows programs and packs (scripts/windows.sh)
#   scripts/setup.sh release    to build a release and compare two (scripts/release.sh)
#   scripts/setup.sh test       to build and run every test (scripts/test.sh)
#   scripts/setup.sh            everything
set -euo pipefail

build=(cmake g++ make pkg-config libsdl2-dev libx11-dev libpng-dev)
web=(emscripten node-acorn)
# The inner loop (CMakePresets.json: Ninja) and its tests: GoogleTest, the
# window under Xvfb, the lint (the house format among it). The fuzz targets
# build with Ninja too.
dev=(
  ninja-build
  libgtest-dev libgmock-dev libmd-dev
  imagemagick netpbm
  xvfb xauth xdotool x11-utils
  reuse clang-format
  groff-base
)
# The rest of the test command: the benchmarks, the fuzz targets, the
# desktop's validators, the page's browser.
tests=(
  libbenchmark-dev
  clang libclang-rt-14-dev
  appstream desktop-file-utils
  chromium
)
packaging=(debhelper dpkg-dev fakeroot lintian debootstrap)
# diffoscope shows what differs between two releases that should be alike.
release=(diffoscope)
# The Windows build: the posix-thread MinGW-w64 compilers, apt's source
# tools, the installer's compiler, the icon's converter, the zip; Wine to
# run the programs in the tests, wrestool to read the programs' resources
# and tmux for an interactive command prompt.
windows=(
  g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
  dpkg-dev debian-archive-keyring nsis imagemagick zip unzip
  wine wine64 icoutils tmux
)

commands=("$@")
[ ${#commands[@]} -eq 0 ] && commands=(play web packaging windows release test)
packages=()
for command in "${commands[@]}"; do
  case "$command" in
    play) packages+=("${build[@]}") ;;
    dev) packages+=("${build[@]}" "${dev[@]}") ;;
    web) packages+=("${build[@]}" "${web[@]}") ;;
    packaging) packages+=("${build[@]}" "${packaging[@]}") ;;
    windows) packages+=("${build[@]}" "${windows[@]}") ;;
    release) packages+=("${build[@]}" "${web[@]}" "${packaging[@]}" "${release[@]}") ;;
    test) packages+=("${build[@]}" "${web[@]}" "${dev[@]}" "${tests[@]}" "${windows[@]}") ;;
    *) echo "setup: no command '$command' (play, dev, web, packaging, windows, release or test)" >&2; exit 2 ;;
  esac
done
# The page's tools run on Node.js, and the browser tests install their
# packages with npm; a machine may have both from elsewhere than Debian.
case " ${commands[*]} " in
  *" web "* | *" release "* | *" test "*) command -v node >/dev/null 2>&1 || packages+=(nodejs) ;;
esac
case " ${commands[*]} " in
  *" test "*) command -v npm >/dev/null 2>&1 || packages+=(npm) ;;
esac

missing=()
for p in "${packages[@]}"; do
  case " ${missing[*]} " in *" $p "*) continue ;; esac
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "setup: installing ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  run=()
elif command -v sudo >/dev/null 2>&1; then
  run=(sudo)
else
  echo "setup: these Debian packages are missing: ${missing[*]}" >&2
  echo "setup: run this script as root, or install sudo, or install them by hand." >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${run[@]}" apt-get update -qq || { echo "setup: apt-get update failed" >&2; exit 1; }
"${run[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" ||
  { echo "setup: could not install ${missing[*]}" >&2; exit 1; }
