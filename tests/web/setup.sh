#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The BELUNA developers
# SPDX-License-Identifier: MIT
# Installs the browser tests' npm packages (puppeteer-core and what it
# needs) into tests/web/node_modules from the committed lock file, when they
# are missing or older than the lock file. The page is built without them:
# only the tests (scripts/test.sh) and the page's benchmark need them. Needs
# npm (scripts/setup.sh test installs it).
set -euo pipefail
cd "$(dirname "$0")"
if [ ! -d node_modules ] || [ package-lock.json -nt node_modules ]; then
  npm ci --no-audit --no-fund --loglevel=error
  touch node_modules
fi
