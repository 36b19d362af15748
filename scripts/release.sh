#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The BELUNA developers
# SPDX-License-Identifier: MIT
# Builds every artifact of one version into dist/, from a checkout that is
# exactly its HEAD (scripts/release_tree.sh: nothing uncommitted, no entry
# marked skip-worktree or assume-unchanged, no link out of the tree):
#   beluna-V.tar.gz                the source (git archive of HEAD)
#   beluna_V_ARCH.deb              the Debian package (scripts/deb.sh)
#   beluna-web-V.tar.gz            the page as a static site (scripts/web.sh)
#   beluna-V-windows-x86_64.zip    the Windows programs, portable (scripts/windows.sh)
#   beluna-V-windows-x86_64-setup.exe    and their installer
#   SHA256SUMS                     the SHA-256 of each of them
# V is the tree's version (cmake/version.cmake): the project's at its tag
# v0.1.0, else with the commit (0.1.0~dev+g1a2b3c4). The release refuses a
# project version that debian/changelog, NEWS.md or the metainfo's releases
# lack. Two releases of one commit give the same bytes: every time in them
# is the commit's (SOURCE_DATE_EPOCH), archives list their members sorted,
# owned by root, and no build path is kept (tests/release/reproducible.sh).
#
#   scripts/release.sh [--no-windows]
set -euo pipefail
cd "$(dirname "$0")/.."
windows=yes
for option in "$@"; do
  case "$option" in
    --no-windows) windows=no ;;
    *) echo "release: unknown option '$option' (--no-windows)" >&2; exit 2 ;;
  esac
done
fail() { echo "release: $*" >&2; exit 1; }

# The checkout is its HEAD, exactly as the source archive holds it.
bash scripts/release_tree.sh

project="$(sed -n 's/^project(beluna VERSION \([^ ]*\).*/\1/p' CMakeLists.txt)"
[ "$(dpkg-parsechangelog -l debian/changelog -S Version)" = "$project" ] ||
  fail "debian/changelog has no entry of $project at its top"
grep -qE "^## ${project//./\\.}( |$)" NEWS.md || fail "NEWS.md has no entry '## $project'"
grep -q "<release version=\"$project\"" packaging/io.github.beluna.Beluna.metainfo.xml ||
  fail "packaging/io.github.beluna.Beluna.metainfo.xml has no <release version=\"$project\">"

setups=(release)
[ "$windows" = yes ] && setups+=(windows)
bash scripts/setup.sh "${setups[@]}"
version="$(cmake -DSOURCE="$PWD" -P cmake/version.cmake)"
SOURCE_DATE_EPOCH="$(git log -1 --format=%ct)"
export SOURCE_DATE_EPOCH TZ=UTC LC_ALL=C.UTF-8
echo "release: beluna $version, dated $(date -u -d "@$SOURCE_DATE_EPOCH" '+%F %T') UTC"
rm -rf dist build-release
mkdir dist build-release

# The source: git archive dates every member at the commit.
git archive --format=tar --prefix="beluna-$version/" HEAD | gzip -9n >"dist/beluna-$version.tar.gz"

# The package, the site and the Windows packs are built side by side, each
# in its own folder, with its output in build-release/NAME.log. The site is
# built afresh, so that no file of an older build stays in it.
rm -rf build-web/site
builds=(deb web)
[ "$windows" = yes ] && builds+=(windows)
pids=()
for build in "${builds[@]}"; do
  bash "scripts/$build.sh" >"build-release/$build.log" 2>&1 &
  pids+=($!)
done
echo "release: building ${builds[*]} side by side (logs in build-release/)"
failed=()
for i in "${!builds[@]}"; do
  wait "${pids[$i]}" || failed+=("${builds[$i]}")
done
for build in "${failed[@]}"; do
  tail -30 "build-release/$build.log" >&2
  echo "release: scripts/$build.sh failed (build-release/$build.log)" >&2
done
[ ${#failed[@]} -eq 0 ] || exit 1

cp build-deb/beluna_"$version"_*.deb dist/
tar -C build-web --sort=name --format=gnu --owner=0 --group=0 --numeric-owner \
  --mtime="@$SOURCE_DATE_EPOCH" --mode=u=rwX,go=rX --transform="s|^site|beluna-web-$version|" \
  -cf - site | gzip -9n >"dist/beluna-web-$version.tar.gz"
if [ "$windows" = yes ]; then
  cp "build-win/beluna-$version-windows-x86_64.zip" "build-win/beluna-$version-windows-x86_64-setup.exe" dist/
else
  echo "release: without the Windows zip and installer (--no-windows)"
fi

(cd dist && find . -maxdepth 1 -type f ! -name SHA256SUMS -printf '%f\n' | sort |
  xargs -d '\n' sha256sum -- >SHA256SUMS)
echo "release: dist/ holds"
sed 's/^/  /' dist/SHA256SUMS
