#!/bin/sh
# SPDX-FileCopyrightText: 2026 The BELUNA developers
# SPDX-License-Identifier: MIT
# The Windows program BELUNA_WINDOWS_PROGRAM under Wine, taking the place of
# the Linux program in a window test: the prefix WINEPREFIX is made on the
# first call, on the test's own X server.
#
#   BELUNA_WINDOWS_PROGRAM=EXE WINEPREFIX=DIR wine_program.sh ARGUMENTS...
[ -d "$WINEPREFIX" ] || wine cmd /c exit >/dev/null 2>&1
exec wine "$BELUNA_WINDOWS_PROGRAM" "$@"
