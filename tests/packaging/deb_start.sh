#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The BELUNA developers
# SPDX-License-Identifier: MIT
# The packaged programs start from an empty working directory and show the
# same menu as the built program, byte for byte, and reach their window, in
# a root that holds the package:
#   extracted  its files unpacked with dpkg-deb into a scratch root; the
#              programs find their data at ../share/beluna
#   debian12   a fresh Debian 12 made by debootstrap in WORK-DIR, where apt
#              installs the package and the libraries its Depends name; the
#              programs run under chroot with no /proc, so they find their
#              data where the package was built to look: /usr/share/beluna
# debian12 needs root and the network to Debian's mirror, and is skipped
# (status 77) without them. It keeps the downloaded packages in
# WORK-DIR/debootstrap-cache for the next run.
#
#   deb_start.sh extracted|debian12 PACKAGE-DIR BUILT-PROGRAM BUILT-DATA WORK-DIR
#   (the package: PACKAGE-DIR/beluna_*.deb)
set -euo pipefail
debs=("$2"/beluna_*.deb)
mode="$1" deb="$(realpath "${debs[0]}")" built="$(realpath "$3")" data="$(realpath "$4")"
scratch="$(realpath "$5")" work="$scratch/deb_start_$1"
fail() { echo "FAIL: $*" >&2; exit 1; }
# Never removes a root that something is still mounted in (a debootstrap
# that was killed may leave its /proc there).
remove_work() {
  if grep -qF " $work/" /proc/self/mounts; then
    echo "kept $work: a file system is still mounted in it" >&2
    return 1
  fi
  rm -rf "$work"
}
remove_work
mkdir -p "$work/reference"
trap remove_work EXIT

printf '1 key space\n30 shot menu.png\n31 quit\n' >"$work/menu.txt"
(cd "$work/reference" && "$built" --headless --data "$data" --script ../menu.txt) ||
  fail "the built program could not show the menu"

# run PROGRAM ARGS...: the packaged program, in the root's empty /tmp/empty.
root="$work/root"
case "$mode" in
  extracted)
    dpkg-deb -x "$deb" "$root"
    run() { (cd "$root/tmp/empty" && "$root/usr/games/$1" "${@:2}"); }
    ;;
  debian12)
    [ "$(id -u)" -eq 0 ] || { echo "skipped: debootstrap and chroot need root"; exit 77; }
    command -v debootstrap >/dev/null || { echo "skipped: debootstrap is missing"; exit 77; }
    cache="$scratch/debootstrap-cache"
    mkdir -p "$cache"
    if ! debootstrap --variant=minbase --cache-dir="$cache" bookworm "$root" >"$work/debootstrap.log" 2>&1; then
      if grep -q 'Failed getting release file' "$work/debootstrap.log"; then
        echo "skipped: Debian's mirror cannot be reached"; exit 77
      fi
      cat "$work/debootstrap.log" >&2
      fail "debootstrap could not make a Debian 12 root"
    fi
    # A player's PATH, which holds /usr/games.
    in_root() { chroot "$root" /usr/bin/env -i PATH=/usr/local/bin:/usr/bin:/bin:/usr/games \
      DEBIAN_FRONTEND=noninteractive "$@"; }
    cp "$deb" "$root/tmp/"
    in_root sh -c "apt-get update -qq && cd /tmp && apt-get install -y -qq ./${deb##*/}" >"$work/apt.log" 2>&1 ||
      { cat "$work/apt.log" >&2; fail "apt could not install the package"; }
    run() { in_root sh -c 'cd /tmp/empty && exec "$@"' sh "$@"; }
    ;;
  *) fail "unknown mode '$mode' (extracted or debian12)" ;;
esac
mkdir -p "$root/tmp"
cp "$work/menu.txt" "$root/tmp/"

for program in beluna beluna-emu; do
  mkdir -p "$root/tmp/empty"
  # Read whole first: grep -q stops at its match, and the rest of the help
  # would meet a closed pipe.
  help="$(run "$program" --help)"
  grep -qE '^ +/usr/share/beluna$' <<<"$help" ||
    fail "the packaged $program does not look for its data in /usr/share/beluna"
  run "$program" --headless --script ../menu.txt || fail "the packaged $program ended with status $? in the $mode root"
  [ "$(ls "$root/tmp/empty")" = menu.png ] || fail "the packaged $program left $(ls "$root/tmp/empty") in its working directory"
  cmp -s "$work/reference/menu.png" "$root/tmp/empty/menu.png" ||
    fail "the packaged $program shows another menu than the built program"
  # A window run gets as far as its window; with no display it says so.
  said="$( (unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER; run "$program") 2>&1 >/dev/null)" &&
    status=0 || status=$?
  [ "$status" -eq 1 ] && grep -q 'cannot open the game window: no display' <<<"$said" ||
    fail "the packaged $program did not reach its window (status $status): $said"
  rm -r "$root/tmp/empty"
done
echo "the packaged programs start from an empty directory in the $mode root"
