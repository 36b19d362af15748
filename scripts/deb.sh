#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The BELUNA developers
# SPDX-License-Identifier: MIT
# Builds the Debian package from the working tree into build-deb/ and checks
# it with lintian (an error fails). The tree's files (tracked, or new and not
# ignored) are copied to build-deb/ and built there by dpkg-buildpackage, so
# that nothing is written beside the repository.
#
#   deb.sh    then: apt install ./build-deb/beluna_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh packaging
git rev-parse --is-inside-work-tree >/dev/null 2>&1 ||
  { echo "deb: $(pwd) is not a git work tree; its files are taken from git" >&2; exit 1; }

version="$(dpkg-parsechangelog -l debian/changelog -S Version)"
project="$(sed -n 's/^project(beluna VERSION \([^ ]*\).*/\1/p' CMakeLists.txt)"
[ "$version" = "$project" ] ||
  { echo "deb: debian/changelog is at $version, the project at $project: add a changelog entry" >&2; exit 1; }
out=build-deb
source="$out/beluna-$version"
rm -rf "$out"
mkdir -p "$source"
# A file deleted but not yet committed is left out: --ignore-failed-read.
git ls-files -z --cached --others --exclude-standard |
  tar --null --files-from=- --ignore-failed-read -cf - | tar -xf - -C "$source"

echo "deb: building beluna $version in $source"
(cd "$source" && DEB_BUILD_OPTIONS="parallel=$(nproc)" dpkg-buildpackage -us -uc)

echo "deb: lintian"
lintian --fail-on error --display-info "$out/beluna_${version}_"*.changes
echo "deb: made $(ls "$out"/beluna_"$version"_*.deb)"
