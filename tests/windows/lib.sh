# SPDX-FileCopyrightText: 2026 The BELUNA developers
# SPDX-License-Identifier: MIT
# Helpers of the Windows tests, on top of the window tests' (a scratch
# folder `work` with a home of its own, a private X server, keys through
# xdotool): a fresh Wine prefix in the scratch folder, the portable zip
# unpacked into a folder whose name has blanks and letters beyond ASCII, and
# Windows' names of the files. Source it with the zip's path in BELUNA_ZIP.
# A machine where Wine cannot run skips the test (status 77).
source "$(dirname "${BASH_SOURCE[0]}")/../window/lib.sh"
command -v wine >/dev/null || { echo "skipped: wine is missing"; exit 77; }
[ -f "${BELUNA_ZIP:-}" ] || fail "no portable zip at '${BELUNA_ZIP:-}' (scripts/windows.sh makes it)"

export WINEPREFIX="$work/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEARCH=win64
export SDL_AUDIODRIVER=dummy
# Wine's desktop process lives as long as the prefix's server: the display
# comes first. The prefix is made by the first program run (a minute at
# most), and its server ends with the test.
start_display
timeout 120 wine cmd /c exit >/dev/null 2>&1 ||
  { echo "skipped: wine cannot run programs here"; exit 77; }
trap 'wineserver -k 2>/dev/null || true; cleanup' EXIT

# The folder of the unpacked game.
game="$work/Spiele für Ann & Bo/BELUNA"
mkdir -p "$(dirname "$game")"
unzip -q "$BELUNA_ZIP" -d "$(dirname "$game")"

# Windows' name of a path of this machine, as Wine shows the root (Z:).
windows_path() {
  local path="$1"
  echo "Z:${path//\//\\}"
}

# The user's folders in the prefix.
windows_user="$(ls "$WINEPREFIX/drive_c/users" | grep -vx Public | head -1)"
appdata="$WINEPREFIX/drive_c/users/$windows_user/AppData/Roaming"
localappdata="$WINEPREFIX/drive_c/users/$windows_user/AppData/Local"
