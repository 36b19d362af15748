#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The BELUNA developers
# SPDX-License-Identifier: MIT
# The package holds exactly what the install rules install, under /usr, with
# the same bytes: the build is installed into a scratch tree with prefix
# /usr and compared with the package's files. The package keeps the programs
# in /usr/games, compresses the manual pages (a page that is a `.so` link
# becomes a symbolic link to the page it names), and adds its copyright and
# changelog in /usr/share/doc/beluna; programs (ELF files) differ in their
# build flags and are compared by name only.
#
#   deb_contents.sh BUILD-DIR PACKAGE-DIR    (the package: PACKAGE-DIR/beluna_*.deb)
set -euo pipefail
build="$1" debs=("$2"/beluna_*.deb)
deb="${debs[0]}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
files() { (cd "$1" && find . -mindepth 1 \( -type f -o -type l \) | sed 's|^\./||' | sort); }
packaged_name() { sed -e 's|^usr/bin/|usr/games/|' -e 's|^usr/share/man/.*|&.gz|'; }
is_elf() { head -c4 "$1" | cmp -s - <(printf '\177ELF'); }

DESTDIR="$work/installed" cmake --install "$build" --prefix /usr >/dev/null
dpkg-deb -x "$deb" "$work/package"

outside="$(cd "$work/package" && find . -mindepth 1 -maxdepth 1 ! -name usr)"
[ -z "$outside" ] || fail "files outside /usr: $outside"

files "$work/installed" | packaged_name | sort >"$work/expected"
files "$work/package" | grep -vx 'usr/share/doc/beluna/\(copyright\|changelog\.gz\)' >"$work/packaged"
missing="$(comm -23 "$work/expected" "$work/packaged")"
[ -z "$missing" ] || fail "installed by the install rules but not in the package: $missing"
extra="$(comm -13 "$work/expected" "$work/packaged")"
[ -z "$extra" ] || fail "in the package but not installed by the install rules: $extra"

while read -r name; do
  built="$work/installed/$name"
  packaged="$work/package/$(packaged_name <<<"$name")"
  is_elf "$built" && continue
  if [[ "$packaged" == *.gz ]]; then
    link="$(sed -n '1s/^\.so //p' "$built")"
    [ -z "$link" ] || built="$work/installed/usr/share/man/$link"
    zcat "$packaged" | cmp -s "$built" -
  else
    cmp -s "$built" "$packaged"
  fi || fail "$name differs between the build and the package"
done < <(files "$work/installed")
for doc in copyright changelog.gz; do
  [ -s "$work/package/usr/share/doc/beluna/$doc" ] || fail "the package has no /usr/share/doc/beluna/$doc"
done
echo "the package holds the $(wc -l <"$work/expected") installed files under /usr"
