#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The BELUNA developers
# SPDX-License-Identifier: MIT
# The replay suite's bad-input cases, the data directory table and the
# shots that would replace a file the run did not make, run by the Linux
# test program against the Windows programs of the portable zip under Wine
# (BELUNA_TEST_WINDOWS_PROGRAMS): the same statuses and reports as on
# Linux, with Windows' names of the folders; the pipes of Linux are left
# out, and device names (CON, NUL) are refused as scripts instead, and
# with alternate streams as every file the programs write; a shot folder
# past 260 characters takes its shots.
# Before them, what the windowed program prints where it was started:
# --version, --help with the settings file's place, a bad option's status.
#
#   BELUNA_ZIP=ZIP bad_input.sh LINUX-TEST-PROGRAM
source "$(dirname "$0")/lib.sh"
tests="$(realpath "$1")"

version="$(wine "$game/beluna.exe" --version)" || fail "--version failed"
source_tree="$(dirname "$0")/../.."
[ "$version" = "beluna $(cmake -DSOURCE="$source_tree" -P "$source_tree/cmake/version.cmake")" ] ||
  fail "--version says '$version'"
wine "$game/beluna.exe" --help >"$work/help" || fail "--help failed"
grep -qF "The settings: C:\\users\\$windows_user\\AppData\\Roaming\\BELUNA\\settings.ini, in the" "$work/help" ||
  fail "--help does not name the settings file in %APPDATA%: $(grep -A1 'The settings' "$work/help")"
grep -q '^Usage: beluna.exe \[OPTIONS\]' "$work/help" ||
  fail "--help names the program otherwise: $(grep '^Usage' "$work/help")"
grep -q 'where this build installs' "$work/help" &&
  fail "--help names an install folder that Windows does not search"
status=0
wine "$game/beluna-emu.exe" --no-such-option 2>"$work/errors" || status=$?
[ "$status" = 2 ] && grep -q "unknown option '--no-such-option'" "$work/errors" ||
  fail "a bad option: status $status, $(cat "$work/errors")"
BELUNA_TEST_WINDOWS_PROGRAMS="$game" "$tests" --gtest_brief=1 \
  --gtest_filter='DataDirectory.*:ReplaySuiteBadInput.*:ShotFiles.*' || fail "the cases differ under Wine"
echo "ok: the bad-input cases, the data directory table and the shots' files as on Linux"
