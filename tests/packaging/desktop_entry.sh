#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The BELUNA developers
# SPDX-License-Identifier: MIT
# The desktop entry passes desktop-file-validate without a word: the tool
# exits 0 on warnings and hints, so any message fails the test. Skipped
# (status 77) without the tool.
#
#   desktop_entry.sh FILE.desktop
set -uo pipefail
command -v desktop-file-validate >/dev/null || { echo "skipped: desktop-file-validate is missing"; exit 77; }
output="$(desktop-file-validate "$1" 2>&1)"
status=$?
[ -z "$output" ] || { printf '%s\n' "$output"; exit 1; }
exit "$status"
