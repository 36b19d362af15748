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

import { browserSuite, decodeShot, root, runNative } from './browser.mjs';
import { readIndexedPng } from './png.mjs';

const replays = join(root, 'tests', 'replays');

// The start time of each session, read from the suite's own table, so that
// both suites play the same runs.
function sessionStarts() {
  const table = readFileSync(join(root, 'tests', 'replay_suite_test.cpp'), 'utf8');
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
    const script = readFileSync(join(replays, `${name}.txt`), 'utf8');
    const args = ['--start', starts.get(name), '--max-ticks', '20000'];
    // The suite's shot names, relative, as the page and the native program
    // in its scratch folder both take them.
    const shotScript = script.replaceAll('{dir}/', '');
    const native = runNative(shotScript, args);
    try {
      const page = await browser.newPage();
      const query = `?script=${encodeURIComponent(shotScript)}` +
                    `&start=${starts.get(name)}&max-ticks=20000`;
      await page.goto(server.url + query);
      await page.waitForFunction(() => document.getElementById('beluna-result').textContent !== '',
                                 { timeout: 240000, polling: 200 });
      const result = JSON.parse(await page.$eval('#beluna-result', (e) => e.textContent));
      await page.close();

      assert.equal(result.exit, native.status, `exit status (native stderr: ${native.stderr})`);
      const files = readdirSync(native.dir).filter((f) => f.endsWith('.png')).sort();
      assert.ok(files.length > 0, 'the native run took shots');
      assert.deepEqual(Object.keys(result.shots).sort(), files, 'the shots taken');
      for (const file of files) {
        const want = readIndexedPng(join(native.dir, file));
        const got = decodeShot(result.shots[file]);
        assert.equal(got.pixels.length, 64000, `${file}: pixel count`);
        assert.ok(got.pixels.equals(Buffer.from(want.pixels)), `${file}: the pixels differ`);
        assert.ok(got.palette.equals(Buffer.from(want.palette)), `${file}: the palette differs`);
      }
    } finally {
      native.cleanup();
    }
  });
}

browserTest('a malformed script ends the page replay with status 2 and no shots', { timeout: 60000 },
            async ({ browser, server }) => {
  const page = await browser.newPage();
  await page.goto(`${server.url}?script=${encodeURIComponent('1 key space\n2 jump\n')}`);
  await page.waitForFunction(() => document.getElementById('beluna-result').textContent !== '');
  const result = JSON.parse(await page.$eval('#beluna-result', (e) => e.textContent));
  const log = await page.$eval('#ended-log', (e) => e.textContent);
  await page.close();
  assert.deepEqual(result, { exit: 2, shots: {} });
  assert.match(log, /line 2: unknown command 'jump'/);
});
