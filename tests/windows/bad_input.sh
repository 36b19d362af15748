#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The BELUNA developers
# SPDX-License-Identifier: MIT
# The replay suite's bad-input cases and the data directory table, run by
# the Linux test program against the Windows programs of the portable zip
# under Wine (BELUNA_TEST_WINDOWS_PROGRAMS): the same statuses and reports
# as on Linux, with Windows' names of the folders; the pipes of Linux are
# left out, and device names (CON, NUL) are refused as scripts instead.
#
#   BELUNA_ZIP=ZIP bad_input.sh LINUX-TEST-PROGRAM
source "$(dirname "$0")/lib.sh"
tests="$(realpath "$1")"
BELUNA_TEST_WINDOWS_PROGRAMS="$game" "$tests" --gtest_brief=1 \
  --gtest_filter='DataDirectory.*:ReplaySuiteBadInput.*' || fail "the cases differ under Wine"
echo "ok: the bad-input cases and the data directory table as on Linux"
