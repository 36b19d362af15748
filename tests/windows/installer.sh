#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The BELUNA developers
# SPDX-License-Identifier: MIT
# The installer under Wine: installed silently (/S) for the player, with the
# Start menu entry and the uninstaller's entry in the registry; the
# installed beluna.exe plays the won session of the replay suite to its
# hashes and writes its settings; the uninstaller (/S) then removes every
# file, folder and entry it made and leaves the player's settings and
# screenshots.
#
#   BELUNA_ZIP=ZIP installer.sh SETUP-EXE
source "$(dirname "$0")/lib.sh"
setup="$(realpath "$1")"
here="$(cd "$(dirname "$0")" && pwd)"
installed="$localappdata/Programs/BELUNA"
menu_entry="$appdata/Microsoft/Windows/Start Menu/Programs/BELUNA.lnk"

wine "$setup" /S
wineserver -w
[ -f "$installed/beluna.exe" ] || fail "nothing installed in $installed"
[ -f "$menu_entry" ] || fail "no Start menu entry"
# What the installer put there is what the zip holds, and its uninstaller.
diff <(cd "$installed" && find . -type f | LC_ALL=C sort) \
  <( (cd "$game" && find . -type f; echo ./uninstall.exe) | LC_ALL=C sort) ||
  fail "the installed files are not the zip's"
wine reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\BELUNA' >"$work/key" 2>&1 ||
  fail "no uninstall entry"

# The player's files: a screenshot and the settings.
pictures="$WINEPREFIX/drive_c/users/$windows_user/Pictures"
mkdir -p "$pictures" "$appdata/BELUNA"
echo shot >"$pictures/beluna-2026-01-01-000000.png"
printf '[sound]\nvolume = 40\n' >"$appdata/BELUNA/settings.ini"

mkdir "$work/won"
wine "$installed/beluna.exe" --headless --start 12:00:11 --shots "$(windows_path "$work/won")" \
  --audio "$(windows_path "$work/won/audio.wav")" \
  --script "$(windows_path "$here/../replays/won.txt")" --max-ticks 20000 ||
  fail "the installed game did not play the won session"
node "$here/shot_hash.mjs" "$work"/won/* | sed 's/^/won /' | sort >"$work/won.hashes"
grep '^won ' "$here/../replays/expected.txt" | sort | diff - "$work/won.hashes" ||
  fail "the installed game's hashes differ from expected.txt"

wine "$installed/uninstall.exe" /S
wineserver -w
[ -e "$installed" ] && fail "left after uninstalling: $(cd "$installed" && find .)"
[ -e "$menu_entry" ] && fail "the Start menu entry is left"
wine reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\BELUNA' >/dev/null 2>&1 &&
  fail "the uninstall entry is left"
[ -f "$pictures/beluna-2026-01-01-000000.png" ] || fail "the screenshot is gone"
grep -qx 'volume = 40' "$appdata/BELUNA/settings.ini" || fail "the settings are gone"
echo "ok: installed silently with its menu entry, played the won session, uninstalled all but the player's files"
