#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The BELUNA developers
# SPDX-License-Identifier: MIT
# The release refuses a checkout that is not its HEAD as `git archive HEAD`
# packs it (scripts/release_tree.sh, which scripts/release.sh runs first):
# in a fresh clone of this tree's HEAD for each case, an edit that git
# status does not show (a skip-worktree or an assume-unchanged entry) and a
# committed symbolic link that leads out of the tree are each refused with
# the path named, before anything is built; a clean clone, and one with a
# link that stays in the tree, pass.
#
#   refused_trees.sh [WORK-DIR]
set -euo pipefail
export LC_ALL=C.UTF-8
root="$(cd "$(dirname "$0")/../.." && pwd)"
work="$(realpath -m "${1:-$(mktemp -d)}")"
fail() { echo "FAIL: $*" >&2; exit 1; }
commit="$(git -C "$root" rev-parse HEAD)"
rm -rf "$work"
mkdir -p "$work"
trap 'rm -rf "$work"' EXIT

commit_all() { git -c user.name=test -c user.email=test@invalid commit -qam "$1"; }
# Each case: its name, the status, what standard error must hold, and the
# steps that plant it in the clone.
cases=0
check() {
  local name="$1" status="$2" message="$3" plant="$4" clone
  clone="$work/case-$cases"
  cases=$((cases + 1))
  git clone -q --shared "$root" "$clone"
  (cd "$clone" && git checkout -q --detach "$commit" && eval "$plant")
  local got=0
  (cd "$clone" && bash scripts/release_tree.sh) 2>"$clone.err" || got=$?
  [ "$got" = "$status" ] || fail "$name: status $got, not $status: $(cat "$clone.err")"
  [ -z "$message" ] || grep -qF -- "$message" "$clone.err" ||
    fail "$name: standard error lacks '$message': $(cat "$clone.err")"
  echo "ok: $name"
}

check "a clean clone" 0 "" ":"
check "a skip-worktree entry edited" 1 "  README.md" \
  'git update-index --skip-worktree README.md && echo "not in the archive" >>README.md'
check "an assume-unchanged entry edited" 1 "  CMakeLists.txt" \
  'git update-index --assume-unchanged CMakeLists.txt && echo "# not in the archive" >>CMakeLists.txt'
check "an entry marked, unedited" 1 "marked skip-worktree or assume-unchanged" \
  'git update-index --assume-unchanged NEWS.md'
check "an edit git status shows" 1 "changes not committed" 'echo x >>NEWS.md'
check "a link to a file of the machine" 1 "  docs/host -> /etc/hostname" \
  'ln -s /etc/hostname docs/host && git add docs/host && commit_all "a link out"'
check "a link that climbs out" 1 "  assets/up -> ../../outside" \
  'ln -s ../../outside assets/up && git add assets/up && commit_all "a link up"'
check "a link that stays in the tree" 0 "" \
  'ln -s ../README.md docs/readme-link && git add docs/readme-link && commit_all "a link in"'
echo "ok: $cases cases, each refused or passed before anything was built"
