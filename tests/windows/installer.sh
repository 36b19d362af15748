#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The BELUNA developers
# SPDX-License-Identifier: MIT
# The installer under Wine: installed silently (/S) for the player, with the
# Start menu entry and the uninstaller's entry in the registry (its size
# among it); the installer and uninstaller carry their version; the
# installed beluna.exe plays the won session of the replay suite to its
# hashes and writes its settings. While either program of the game runs,
# the installer and the uninstaller, silently, end with status 2 and change
# nothing. The uninstaller (/S) then removes every file, folder and entry it
# made and leaves the player's settings and screenshots. Last, an install
# into a folder of the player's (/D) under folders it makes: a second
# install without /D goes there too, and the uninstaller removes those
# folders again.
#
#   BELUNA_ZIP=ZIP installer.sh SETUP-EXE
source "$(dirname "$0")/lib.sh"
setup="$(realpath "$1")"
here="$(cd "$(dirname "$0")" && pwd)"
installed="$localappdata/Programs/BELUNA"
menu_entry="$appdata/Microsoft/Windows/Start Menu/Programs/BELUNA.lnk"
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\BELUNA'

# The value $1 of the uninstall entry.
entry() { wine reg query "$key" /v "$1" 2>/dev/null | tr -d '\r' | sed -n "s/^ *$1 *REG_[A-Z]* *//p"; }
# Every file of the folder $1 with its checksum.
checksums() { (cd "$1" && find . -type f -exec sha256sum {} + | LC_ALL=C sort -k2); }

wine "$setup" /S
wineserver -w
[ -f "$installed/beluna.exe" ] || fail "nothing installed in $installed"
[ -f "$menu_entry" ] || fail "no Start menu entry"
# What the installer put there is what the zip holds, and its uninstaller.
diff <(cd "$installed" && find . -type f | LC_ALL=C sort) \
  <( (cd "$game" && find . -type f; echo ./uninstall.exe) | LC_ALL=C sort) ||
  fail "the installed files are not the zip's"
[ -n "$(entry DisplayName)" ] || fail "no uninstall entry"
size="$(entry EstimatedSize)"
kib="$(du -sk --apparent-size "$game" | cut -f1)"
[ -n "$size" ] && [ $((size)) -ge $((kib * 9 / 10)) ] && [ $((size)) -le $((kib * 11 / 10)) ] ||
  fail "the entry's size is '$size', the files' $kib KiB"
for program in "$setup" "$installed/uninstall.exe"; do
  wrestool -x --raw --type=16 "$program" | strings -el | grep -qx 'BELUNA .* setup and uninstall' ||
    fail "$(basename "$program") carries no version resource"
done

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

# A headless run of each program that lasts until it is ended, waiting in
# the intro: it has started once its first shot is there.
printf '1 shot started.png\n' >"$work/wait.txt"
checksums "$installed" >"$work/installed.sums"
for program in beluna.exe beluna-emu.exe; do
  rm -rf "$work/running"
  mkdir "$work/running"
  wine "$installed/$program" --headless --max-ticks 4000000000 --script "$(windows_path "$work/wait.txt")" \
    --shots "$(windows_path "$work/running")" >/dev/null 2>&1 &
  running_pid=$!
  within 30 test -f "$work/running/started.png" || fail "$program did not start"
  status=0
  wine "$setup" /S || status=$?
  [ "$status" = 2 ] || fail "the installer over a running $program: status $status, not 2"
  status=0
  wine "$installed/uninstall.exe" /S "_?=$(entry InstallLocation)" || status=$?
  [ "$status" = 2 ] || fail "the uninstaller beside a running $program: status $status, not 2"
  checksums "$installed" | diff "$work/installed.sums" - || fail "files changed beside a running $program"
  kill "$running_pid"
  wait "$running_pid" 2>/dev/null || true
done

wine "$installed/uninstall.exe" /S
wineserver -w
[ -e "$installed" ] && fail "left after uninstalling: $(cd "$installed" && find .)"
[ -e "$menu_entry" ] && fail "the Start menu entry is left"
[ -n "$(entry DisplayName)" ] && fail "the uninstall entry is left"
[ -f "$pictures/beluna-2026-01-01-000000.png" ] || fail "the screenshot is gone"
grep -qx 'volume = 40' "$appdata/BELUNA/settings.ini" || fail "the settings are gone"

# The player's own folder, two of whose folders the installer makes.
wine "$setup" /S '/D=C:\Spiele\Neu\BELUNA'
wineserver -w
chosen="$WINEPREFIX/drive_c/Spiele/Neu/BELUNA"
[ -f "$chosen/beluna.exe" ] || fail "nothing installed in the folder /D named"
echo old >"$chosen/README.txt"
wine "$setup" /S
wineserver -w
[ -e "$installed" ] && fail "the second install went to the default folder, not the first one's"
cmp -s "$chosen/README.txt" "$game/README.txt" || fail "the second install did not renew the first one's files"
wine "$chosen/uninstall.exe" /S
wineserver -w
[ -e "$WINEPREFIX/drive_c/Spiele" ] && fail "left after uninstalling: $(cd "$WINEPREFIX/drive_c" && find Spiele)"
echo "ok: installed silently with its menu entry, size and version, played the won session; refused over a running game, both programs; uninstalled all but the player's files; a second install went to the first one's folder"
