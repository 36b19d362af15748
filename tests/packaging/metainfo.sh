#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The BELUNA developers
# SPDX-License-Identifier: MIT
# The AppStream metainfo passes appstreamcli where it is installed, beside
# the desktop entry it launches and the icons: the build is installed into a
# scratch prefix and the whole tree validated (warnings fail). Skipped
# (status 77) without the tool.
#
#   metainfo.sh BUILD-DIR
set -euo pipefail
command -v appstreamcli >/dev/null || { echo "skipped: appstreamcli is missing"; exit 77; }
tree="$(mktemp -d)"
trap 'rm -rf "$tree"' EXIT
cmake --install "$1" --prefix "$tree" >/dev/null
ls "$tree"/share/metainfo/*.metainfo.xml  # a tree without one would pass
appstreamcli validate-tree --no-net "$tree"
