#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The BELUNA developers
# SPDX-License-Identifier: MIT
# The One Definition Rule across each program: builds the CMake project
# SOURCE in BUILD with link-time optimisation, where GCC sees every source
# of a program at once and refuses a type or a function that two of them
# define differently (-Werror=odr), or a declaration whose type differs
# from its definition's (-Werror=lto-type-mismatch). Without optimisation
# the build stays quick; the check does not need it. BUILD is kept, so a
# second run rebuilds only what changed. Exits 77 when the compiler is not
# GCC, whose link-time optimiser is the one that compares.
#
#   check.sh SOURCE BUILD CXX [CMAKE-ARGUMENTS...]
set -euo pipefail
source_dir="$1" build="$2" cxx="$3"
shift 3
macros="$("$cxx" -dM -E -x c++ /dev/null 2>/dev/null)" || macros=""
grep -q '__GNUC__' <<<"$macros" && ! grep -q '__clang__' <<<"$macros" ||
  { echo "odr: $cxx is not GCC; the check needs GCC's link-time optimiser"; exit 77; }
flags="-O0 -flto=auto -Werror=odr -Werror=lto-type-mismatch"
mkdir -p "$build"
log="$build/odr.log"
if ! cmake -S "$source_dir" -B "$build" -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_FLAGS_DEBUG= -DCMAKE_CXX_FLAGS="$flags" "$@" >"$log" 2>&1; then
  tail -20 "$log"
  echo "odr: cannot configure $source_dir"
  exit 1
fi
if cmake --build "$build" -j"$(nproc)" >>"$log" 2>&1; then
  echo "odr: every program of $source_dir holds one definition of each type and function"
  exit 0
fi
if grep -qE 'One Definition Rule|\[-Werror=lto-type-mismatch\]' "$log"; then
  grep -E -A4 'violates the C\+\+ One Definition Rule|\[-Werror=lto-type-mismatch\]' "$log" |
    head -60
  echo "odr: two sources of one program define a type or a function differently (the log: $log)"
else
  tail -40 "$log"
  echo "odr: the build failed (the log: $log)"
fi
exit 1
