// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The page's scripts in a copy of the repository whose cmake, emcmake and
// npm only say that they ran: building the page (scripts/web.sh) installs
// no npm package, and the browser tests' set-up (tests/web/setup.sh)
// installs theirs from the committed lock file.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { chmodSync, cpSync, existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { test } from 'node:test';

import { root } from './browser.mjs';

const kFiles = ['scripts/web.sh', 'scripts/setup.sh', 'tests/web/setup.sh', 'tests/web/package.json',
                'tests/web/package-lock.json'];
const kTools = ['cmake', 'emcmake', 'npm'];

// Runs `script` of a fresh copy; resolves to { status, stderr, calls }:
// each tool call as "TOOL FOLDER ARGS...".
function runCopy(script) {
  const dir = mkdtempSync(join(tmpdir(), 'beluna-scripts-'));
  try {
    for (const file of kFiles) cpSync(join(root, file), join(dir, file));
    const bin = join(dir, 'bin');
    mkdirSync(bin);
    const log = join(dir, 'calls.log');
    for (const tool of kTools) {
      writeFileSync(join(bin, tool), `#!/bin/sh\necho "${tool} $PWD $*" >> "${log}"\n`);
      chmodSync(join(bin, tool), 0o755);
    }
    const run = spawnSync('bash', [join(dir, script)], {
      encoding: 'utf8', env: { ...process.env, PATH: `${bin}:${process.env.PATH}` } });
    const calls = existsSync(log) ? readFileSync(log, 'utf8').trim().split('\n') : [];
    return { status: run.status, stderr: run.stderr, calls: calls.map((c) => c.replaceAll(dir, 'COPY')) };
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

test('building the page installs no npm package; the browser tests install theirs from the lock file', () => {
  const page = runCopy('scripts/web.sh');
  assert.equal(page.status, 0, page.stderr);
  assert.ok(page.calls.some((call) => call.startsWith('emcmake ')), page.calls.join('\n'));
  assert.deepEqual(page.calls.filter((call) => call.startsWith('npm ')), []);

  const tests = runCopy('tests/web/setup.sh');
  assert.equal(tests.status, 0, tests.stderr);
  assert.deepEqual(tests.calls, ['npm COPY/tests/web ci --no-audit --no-fund --loglevel=error']);
});
