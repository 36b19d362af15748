# SPDX-FileCopyrightText: 2026 The BELUNA developers
# SPDX-License-Identifier: MIT
# What the Windows build scripts share: their messages, and a build step
# run quietly with its output kept in $logs/NAME.log, shown when it fails.
# Source it with `logs` set.
log() { echo "windows: $*"; }
quiet() {
  local name="$1"
  shift
  "$@" >"$logs/$name.log" 2>&1 || { tail -40 "$logs/$name.log" >&2; log "$name failed"; exit 1; }
}
