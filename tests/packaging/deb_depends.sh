#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The BELUNA developers
# SPDX-License-Identifier: MIT
# The package's Depends name the package of every library its programs link:
# each ELF file's NEEDED libraries are looked up among this machine's
# installed packages (the ones it was built against); a library the package
# holds itself needs no package.
#
#   deb_depends.sh PACKAGE-DIR    (the package: PACKAGE-DIR/beluna_*.deb)
set -euo pipefail
debs=("$1"/beluna_*.deb)
deb="${debs[0]}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
is_elf() { head -c4 "$1" | cmp -s - <(printf '\177ELF'); }

dpkg-deb -x "$deb" "$work/package"
depends="$(dpkg-deb -f "$deb" Depends)"
# The package names, without versions, alternatives counted alike.
named="$(tr ',|' '\n\n' <<<"$depends" | sed 's/(.*)//; s/:.*//' | tr -d ' ' | sort -u)"
multiarch="$(dpkg-architecture -qDEB_HOST_MULTIARCH)"

checked=0
while read -r file; do
  is_elf "$file" || continue
  for soname in $(readelf -d "$file" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
    [ -z "$(find "$work/package" -name "$soname")" ] || continue
    owner="$(dpkg-query -S "*/$multiarch/$soname" 2>/dev/null | sed 's/[:,].*//' | sort -u)"
    [ -n "$owner" ] || fail "no installed package holds $soname, which ${file#"$work/package"} links"
    grep -qxF "$owner" <<<"$named" ||
      fail "${file#"$work/package"} links $soname of $owner, which Depends lacks: $depends"
    checked=$((checked + 1))
  done
done < <(find "$work/package" -type f)
[ "$checked" -gt 0 ] || fail "the package holds no program that links a library"
echo "Depends names the package of each of the $checked libraries the programs link: $depends"
