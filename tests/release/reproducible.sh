#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The BELUNA developers
# SPDX-License-Identifier: MIT
# A release (scripts/release.sh) of this tree's HEAD from a fresh clone:
# every file in dist/ is listed in SHA256SUMS and matches it, each name
# carries the tree's version; the source archive holds the commit's files
# and, without git, tells the plain version; the package's programs tell
# the version and start as in the package's own test; the site's archive
# plays the replay suite as the native program does and works offline
# (tests/web/); the Windows zip's programs play the replay suite under Wine
# (tests/windows/replays.sh); no file unpacked from them names the folder
# it was built in.
# Then a second release from another clone in another folder, made later,
# must give every file byte for byte again; diffoscope shows what differs.
# Both folders' paths hold a blank, as a player's "My Projects" does.
#
#   reproducible.sh BUILD-DIR [WORK-DIR]    (BUILD-DIR: a native build of the tree)
set -euo pipefail
export LC_ALL=C.UTF-8
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="$(realpath "$1")"
work="$(realpath -m "${2:-$build/release-test}")"
fail() { echo "FAIL: $*" >&2; exit 1; }
started="$(date +%s)"

commit="$(git -C "$root" rev-parse HEAD)"
rm -rf "$work"
# release FOLDER: a fresh clone of the commit in FOLDER, released there.
# The Windows libraries are cross-built once and kept in build-win/deps:
# each clone starts with this tree's, or else with the first clone's.
release() {
  git clone -q "$root" "$1"
  git -C "$1" checkout -q --detach "$commit"
  local deps
  for deps in "$root/build-win/deps" ${first:+"$first/build-win/deps"}; do
    if [ -d "$deps" ]; then
      mkdir -p "$1/build-win"
      cp -a "$deps" "$1/build-win/"
      break
    fi
  done
  echo "reproducible: a release in $1"
  (cd "$1" && bash scripts/release.sh) >"$1.log" 2>&1 ||
    { tail -30 "$1.log" >&2; fail "the release in $1 failed (log: $1.log)"; }
}

first=""
release "$work/first/My Projects/beluna"
first="$work/first/My Projects/beluna"
dist="$first/dist"
project="$(sed -n 's/^project(beluna VERSION \([^ ]*\).*/\1/p' "$first/CMakeLists.txt")"
version="$(cmake -DSOURCE="$first" -P "$first/cmake/version.cmake")"
if [ "$(git -C "$first" rev-parse -q --verify "refs/tags/v$project^{commit}" || true)" = "$commit" ]; then
  [ "$version" = "$project" ] || fail "HEAD is at v$project, but the version is $version"
else
  [ "$version" = "$project~dev+g${commit:0:7}" ] || fail "an untagged commit's version is $version"
fi

# The checksums: every file listed, every listed file there and matching.
(cd "$dist" && sha256sum --check --strict --quiet SHA256SUMS) || fail "dist/ does not match SHA256SUMS"
diff <(cd "$dist" && ls | grep -vx SHA256SUMS) <(cut -c67- "$dist/SHA256SUMS") ||
  fail "SHA256SUMS does not list dist/'s files"
arch="$(dpkg --print-architecture)"
for name in "beluna-$version.tar.gz" "beluna_${version}_$arch.deb" "beluna-web-$version.tar.gz" \
  "beluna-$version-windows-x86_64.zip" "beluna-$version-windows-x86_64-setup.exe"; do
  [ -f "$dist/$name" ] || fail "dist/ has no $name"
done

# The source archive: the commit's files under one folder, and the plain
# version, as a tree without git.
diff <(git -C "$first" ls-tree -r --name-only HEAD | sed "s|^|beluna-$version/|") \
  <(tar -tzf "$dist/beluna-$version.tar.gz" | grep -v '/$') || fail "the source archive is not the commit"
mkdir "$work/source"
tar -xzf "$dist/beluna-$version.tar.gz" -C "$work/source"
unpacked="$work/source/beluna-$version"
[ "$(cmake -DSOURCE="$unpacked" -P "$unpacked/cmake/version.cmake")" = "$project" ] ||
  fail "the source archive does not tell the version $project"

# The package: its programs tell the version, and start as the package's
# own test starts them.
mkdir "$work/package"
dpkg-deb -x "$dist/beluna_${version}_$arch.deb" "$work/package"
for program in beluna beluna-emu; do
  [ "$("$work/package/usr/games/$program" --version)" = "beluna $version" ] ||
    fail "the packaged $program does not tell $version"
done
bash "$root/tests/packaging/deb_start.sh" extracted "$dist" "$build/beluna" "$build/data" "$work"

# The site: it names the version, and plays in chromium.
mkdir "$work/site"
tar -xzf "$dist/beluna-web-$version.tar.gz" -C "$work/site"
site="$work/site/beluna-web-$version"
grep -qF ">BELUNA $version<" "$site/index.html" || fail "the page does not show $version"
bash "$root/tests/web/setup.sh" >/dev/null
(cd "$root" && BELUNA_SITE="$site" BELUNA_NATIVE="$build/beluna" \
  node --test tests/web/replays.test.mjs tests/web/offline.test.mjs) >"$work/site.log" 2>&1 ||
  { cat "$work/site.log" >&2; fail "the site's archive does not play as the program does"; }

# The Windows zip: both programs play the replay suite under Wine (skipped
# where Wine cannot run).
zip="$dist/beluna-$version-windows-x86_64.zip"
mkdir "$work/windows"
unzip -q "$zip" -d "$work/windows"
status=0
BELUNA_ZIP="$zip" bash "$root/tests/windows/replays.sh" >"$work/windows.log" 2>&1 || status=$?
case "$status" in
  0) ;;
  77) echo "reproducible: the Windows zip not started: $(tail -1 "$work/windows.log")" ;;
  *) cat "$work/windows.log" >&2; fail "the Windows zip's programs do not play the replay suite" ;;
esac

# No file names the folder it was built in, nor this tree's, where the
# Windows libraries it was seeded with were built.
if grep -rlF -e "$first" -e "$root" "$work/package" "$site" "$work/windows" >&2; then
  fail "the files above hold the folder they were built in"
fi

# At HEAD's tag, the version is the plain one.
if ! git -C "$first" rev-parse -q --verify "refs/tags/v$project" >/dev/null; then
  git -C "$first" tag "v$project"
  [ "$(cmake -DSOURCE="$first" -P "$first/cmake/version.cmake")" = "$project" ] ||
    fail "the tag v$project does not give the plain version"
fi

# Once more, elsewhere and later: the same bytes.
second="$work/second/another folder/beluna-again"
mkdir -p "$(dirname "$second")"
release "$second"
diff <(ls "$dist") <(ls "$second/dist") || fail "the two releases made different files"
status=0
for file in "$dist"/*; do
  name="${file##*/}"
  if ! cmp -s "$file" "$second/dist/$name"; then
    echo "FAIL: $name differs between the two releases:" >&2
    diffoscope --no-progress "$file" "$second/dist/$name" | head -200 >&2 || true
    status=1
  fi
done
[ "$status" -eq 0 ] || exit 1

rm -rf "$work"
echo "reproducible: two releases of $version alike, byte for byte ($(($(date +%s) - started)) s)"
