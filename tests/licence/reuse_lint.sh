#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The BELUNA developers
# SPDX-License-Identifier: MIT
# Every file of the repository names its copyright and licence, in its head
# or in .reuse/dep5, and every licence named has its text in LICENSES/.
#
#   reuse_lint.sh SOURCE-DIR
set -euo pipefail
command -v reuse >/dev/null || { echo "reuse is missing: bash scripts/setup.sh dev installs it" >&2; exit 1; }
reuse --root "$1" lint
