// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The replay suite in the page: every session of tests/replays played by the
// page on its virtual clock (index.html?script=...&start=...) must end with
// the native program's exit status and give, shot for shot, the indices and
// the palette that `beluna --headless` writes into its PNG files.
import assert from 'node:assert/strict';
import { readFileSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import { test } from 'node:test';

import { assertNativeResult, browserSuite, replayAddress, replayInPage, root, runNative } from './browser.mjs';

const replays = join(root, 'tests', 'replays');

// The start time of each session, read from the suite's own table, so that
// both suites play the same runs.
function sessionStarts() {
  const table = readFileSync(join(root, 'tests', 'programs', 'replay_suite_test.cpp'), 'utf8');
  const starts = new Map();
  for (const [, name, start] of table.matchAll(/\{"(\w+)",\s*"(\d\d:\d\d:\d\d)"/g)) starts.set(name, start);
  return starts;
}

const starts = sessionStarts();
const sessions = [...starts.keys()];

const browserTest = browserSuite();

test('the suite table names every session', () => {
  // expected.txt is the suite's table of hashes, not a session.
  const scripts = readdirSync(replays).filter((f) => f.endsWith('.txt') && f !== 'expected.txt')
    .map((f) => f.slice(0, -4));
  assert.deepEqual(sessions.slice().sort(), scripts.sort());
});

for (const name of sessions) {
  browserTest(`the page replays ${name} as the native program does`, { timeout: 300000 }, async ({ browser, server }) => {
    const fields = { start: starts.get(name), 'max-ticks': '20000' };
    // The suite's shot names, relative, as the page and the native program
    // in its scratch folder both take them.
    const script = readFileSync(join(replays, `${name}.txt`), 'utf8').replaceAll('{dir}/', '');
    const native = runNative(script, ['--start', fields.start, '--max-ticks', fields['max-ticks']]);
    try {
      const { result } = await replayInPage(browser, replayAddress(server.url, script, fields));
      assert.ok(Object.keys(result.shots).length > 0, 'the run took shots');
      assertNativeResult(result, native);
    } finally {
      native.cleanup();
    }
  });
}

browserTest('a malformed script ends the page replay with status 2 and no shots', { timeout: 60000 },
            async ({ browser, server }) => {
  const { result, log } = await replayInPage(browser, replayAddress(server.url, '1 key space\n2 jump\n'));
  assert.deepEqual(result, { exit: 2, shots: {} });
  assert.match(log, /line 2: unknown command 'jump'/);
});
