#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The BELUNA developers
# SPDX-License-Identifier: MIT
# Every tracked C++ source (.cpp and .hpp, and their .cpp.in and .hpp.in
# templates) outside the build folders is laid out as clang-format 14 lays
# it out with the tree's .clang-format; the files that are not are named.
#
#   clang_format.sh SOURCE-DIR
set -euo pipefail
cd "$1"
format="$(command -v clang-format-14 || command -v clang-format || true)"
[ -n "$format" ] || { echo "clang-format is missing: bash scripts/setup.sh test installs it" >&2; exit 1; }
# The tracked files are the sources: a tree without git (a source archive)
# has no such list, and the check is skipped there.
git rev-parse --is-inside-work-tree >/dev/null 2>&1 || { echo "$1 is not a git checkout: skipped"; exit 77; }

sources=()
while IFS= read -r -d '' file; do
  case "$file" in build*/*) continue ;; esac
  sources+=("$file")
done < <(git ls-files -z -- '*.cpp' '*.hpp' '*.cpp.in' '*.hpp.in')

# The sources at once; a template alone, formatted as the source it becomes.
unformatted=()
plain=()
for file in "${sources[@]}"; do
  case "$file" in
    *.in)
      "$format" --dry-run --Werror --assume-filename="${file%.in}" <"$file" >/dev/null 2>&1 ||
        unformatted+=("$file")
      ;;
    *) plain+=("$file") ;;
  esac
done
if [ "${#plain[@]}" -gt 0 ]; then
  status=0
  report="$("$format" --dry-run --Werror "${plain[@]}" 2>&1 >/dev/null)" || status=$?
  while IFS= read -r file; do
    [ -n "$file" ] && unformatted+=("$file")
  done < <(sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' <<<"$report" |
    sort -u)
  if [ "$status" -ne 0 ] && [ "${#unformatted[@]}" -eq 0 ]; then
    echo "clang-format failed: $report" >&2
    exit 1
  fi
fi

if [ "${#unformatted[@]}" -gt 0 ]; then
  echo "${#unformatted[@]} of ${#sources[@]} sources are not laid out as .clang-format says" \
    "(clang-format --dry-run FILE shows where):" >&2
  printf '  %s\n' "${unformatted[@]}" >&2
  exit 1
fi
echo "all ${#sources[@]} sources are laid out as .clang-format says"
