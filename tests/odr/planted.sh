#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The BELUNA developers
# SPDX-License-Identifier: MIT
# The ODR check against a planted violation (planted/: two sources that
# define one type differently, linked into one program): it must fail, and
# say why.
#
#   planted.sh BUILD CXX
set -uo pipefail
build="$1" cxx="$2"
here="$(dirname "$0")"
rm -rf "$build"
status=0
output="$(bash "$here/check.sh" "$here/planted" "$build" "$cxx" 2>&1)" || status=$?
[ "$status" = 77 ] && { echo "$output"; exit 77; }
if [ "$status" = 0 ] || ! grep -q "define a type or a function differently" <<<"$output"; then
  echo "$output"
  echo "FAIL: the check let the planted violation through (status $status)"
  exit 1
fi
echo "ok: the check refuses the planted violation"
