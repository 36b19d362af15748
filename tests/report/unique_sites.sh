#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The BELUNA developers
# SPDX-License-Identifier: MIT
# Every failing operation has an "address" of its own in the fatal report
# (the kSite constants): two operations that share one could not be told
# apart from a player's report.
#
#   unique_sites.sh SOURCE-DIR
set -euo pipefail
cd "$1"

sites="$(grep -rnoE --include='*.cpp' --include='*.hpp' 'kSite[A-Za-z0-9]+ = 0x[0-9A-Fa-f]{4}' \
  game gfx platform hosts)"
[ -n "$sites" ] || { echo "no report sites found" >&2; exit 1; }
shared="$(awk '{ print tolower($3) }' <<<"$sites" | sort | uniq -d)"
if [ -n "$shared" ]; then
  for value in $shared; do
    echo "address $value is shared by:" >&2
    grep -i " = $value\$" <<<"$sites" >&2
  done
  exit 1
fi
echo "$(wc -l <<<"$sites") report sites, each its own address"
