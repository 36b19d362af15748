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

released="$(dpkg-parsechangelog -l debian/changelog -S Version)"
project="$(sed -n 's/^project(beluna VERSION \([^ ]*\).*/\1/p' CMakeLists.txt)"
[ "$released" = "$project" ] ||
  { echo "deb: debian/changelog is at $released, the project at $project: add a changelog entry" >&2; exit 1; }
# The tree's version: between releases it names the commit.
version="$(cmake -DSOURCE="$PWD" -P cmake/version.cmake)"
out=build-deb
source="$out/beluna-$version"
rm -rf "$out"
mkdir -p "$source"
# A file deleted but not yet committed is left out: --ignore-failed-read.
# The copies are dated now, which the package's build turns into its
# SOURCE_DATE_EPOCH: how old a checkout's files are never shows in it.
git ls-files -z --cached --others --exclude-standard |
  tar --null --files-from=- --ignore-failed-read -cf - | tar -xf - -C "$source" --touch
# A build between releases gets a changelog entry of its own in the copy,
# dated at the commit (or SOURCE_DATE_EPOCH), so that the package says what
# it is and two builds of one commit are alike.
if [ "$version" != "$released" ]; then
  when="$(date -u -R -d "@${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct)}")"
  { printf 'beluna (%s) unstable; urgency=medium\n\n' "$version"
    printf '  * A build of commit %s, between releases.\n\n' "$(git rev-parse --short=7 HEAD)"
    printf ' -- %s  %s\n\n' "$(dpkg-parsechangelog -l debian/changelog -S Maintainer)" "$when"
    cat debian/changelog; } >"$source/debian/changelog"
fi

echo "deb: building beluna $version in $source"
(cd "$source" && DEB_BUILD_OPTIONS="parallel=$(nproc)" dpkg-buildpackage -us -uc)

echo "deb: lintian"
lintian --fail-on error --display-info "$out/beluna_${version}_"*.changes
echo "deb: made $(ls "$out"/beluna_"$version"_*.deb)"
