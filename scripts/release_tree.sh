#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The BELUNA developers
# SPDX-License-Identifier: MIT
# Fails, saying why, unless the checkout in the working directory is its
# HEAD exactly as `git archive HEAD` packs it, since the package, the site
# and the Windows packs are built from the files of the checkout. Refused:
#   - changes not committed (git status);
#   - entries marked skip-worktree or assume-unchanged, whose edits git
#     status does not show;
#   - any tracked file whose bytes differ from HEAD's, or that is missing;
#   - a committed symbolic link that leads out of the tree (an absolute
#     target, or a relative one that climbs out): a build that follows it
#     would pack a file of the machine.
#
#   scripts/release_tree.sh
set -euo pipefail
fail() { echo "release: $*" >&2; exit 1; }
# Fails with $1 followed by the paths in the rest, one a line.
refuse() {
  local what="$1"
  shift
  [ $# -eq 0 ] && return 0
  printf 'release: %s:\n' "$what" >&2
  printf '  %s\n' "$@" >&2
  exit 1
}

[ "$(git rev-parse --show-toplevel 2>/dev/null)" = "$PWD" ] ||
  fail "$PWD is not a git checkout; a release is built from one"
[ -z "$(git status --porcelain)" ] ||
  fail "the checkout has changes not committed (git status): a release is built from a commit"

# git ls-files -v tags an entry S when it is skip-worktree, with a small
# letter when it is assume-unchanged.
marked=()
while IFS= read -r -d '' entry; do
  case "${entry%% *}" in
    S | [a-z]) marked+=("${entry#* }") ;;
  esac
done < <(git ls-files -v -z)
refuse "entries are marked skip-worktree or assume-unchanged, so git status does not show their edits (git update-index --no-skip-worktree --no-assume-unchanged PATH)" \
  ${marked[@]+"${marked[@]}"}

top="$(realpath .)"
differ=()
outward=()
while IFS= read -r -d '' entry; do
  read -r mode type object <<<"${entry%%$'\t'*}"
  path="${entry#*$'\t'}"
  [ "$type" = blob ] || continue
  if [ "$mode" = 120000 ]; then
    if [ ! -L "$path" ] || [ "$(readlink -- "$path")" != "$(git cat-file blob "$object")" ]; then
      differ+=("$path")
      continue
    fi
    case "$(realpath -m -- "$path")" in
      "$top"/*) ;;
      *) outward+=("$path -> $(readlink -- "$path")") ;;
    esac
  elif [ -L "$path" ] || [ ! -f "$path" ] ||
      [ "$(git hash-object --no-filters -- "$path")" != "$object" ]; then
    differ+=("$path")
  fi
done < <(git ls-tree -r -z HEAD)
refuse "files differ from HEAD's" ${differ[@]+"${differ[@]}"}
refuse "symbolic links lead out of the tree" ${outward[@]+"${outward[@]}"}
