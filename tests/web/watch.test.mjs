// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// A record of a session shared as a link (scripts/web.sh --link): the page
// plays it at the game's own pace, keys typed meanwhile do not reach the
// game, and it ends on the native replay's screens; Esc stops it, Tab held
// runs it fast, and the page says so; a record too long for a server's
// request line goes after a '#'.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { test } from 'node:test';

import { browserSuite, decodeShot, nativeShots, nativeShowsScreen, root } from './browser.mjs';
import { kServerLimit, linkFor } from '../../scripts/web_link.mjs';

// A record as the window writes it: a game with a hop, a fireball and a
// pause, given up, the menu again, and the window closed at tick 70.
const kRecord = `# replay: beluna --headless --script /home/ann/run.txt --start 12:00:00
1 key space
5 key enter
6 key left
14 key 1
29 key up
32 key space
40 shot beluna-2026-12-24-101500.png
42 key f10
48 key enter
52 key esc
58 key space
60 shot beluna-2026-12-24-101502.png
70 quit
`;
const kTickMs = (65536 / 1193182) * 1000;

const browserTest = browserSuite();

// The link scripts/web.sh prints for `record` on the site at `url`.
function linkOf(record, url) {
  const dir = mkdtempSync(join(tmpdir(), 'beluna-record-'));
  try {
    writeFileSync(join(dir, 'run.txt'), record);
    const run = spawnSync('bash', [join(root, 'scripts', 'web.sh'), '--link', join(dir, 'run.txt'), url],
                          { encoding: 'utf8' });
    assert.equal(run.status, 0, run.stderr);
    return run.stdout.trim();
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

const resultOf = async (page) => JSON.parse(await page.$eval('#beluna-result', (e) => e.textContent));

browserTest('a record shared as a link plays at the pace of the game and ends on the native replay\'s screens',
            { timeout: 120000 }, async ({ browser, server }) => {
  const link = linkOf(kRecord, server.url);
  assert.ok(link.startsWith(`${server.url}?watch=1&start=12%3A00%3A00&script=`), link);
  const page = await browser.newPage();
  const opened = Date.now();
  await page.goto(link);
  await page.waitForFunction(() => window.belunaTimes.firstFrame !== null, { timeout: 20000 });
  // Keys typed while watching are not the game's.
  for (const key of ['ArrowDown', 'Digit3', 'Space', 'Enter']) {
    await page.keyboard.press(key);
    await new Promise((done) => setTimeout(done, 100));
  }
  await page.waitForFunction(() => document.getElementById('beluna-result').textContent !== '',
                             { timeout: 60000, polling: 100 });
  const watched = Date.now() - opened;
  const { screen, record } = await page.evaluate(() => ({ screen: window.belunaScreen(),
                                                          record: window.belunaRecord() }));
  const result = await resultOf(page);
  const text = await page.$eval('#ended-text', (e) => e.textContent);
  await page.close();

  assert.ok(watched >= 70 * kTickMs, `70 ticks watched in ${watched} ms`);
  assert.equal(text, 'The recorded run has ended.');
  assert.equal(result.exit, 0);
  assert.equal(screen.tick, 70);
  const keys = kRecord.split('\n').filter((line) => / key /.test(line));
  assert.deepEqual(record.split('\n').filter((line) => / key /.test(line)), keys);
  assert.ok(nativeShowsScreen(kRecord.replace(/^70 quit\n/m, ''), screen), 'the last screen is the native one');
  const names = ['beluna-2026-12-24-101500', 'beluna-2026-12-24-101502'];
  const native = nativeShots(kRecord, names);
  for (const name of names) {
    const got = decodeShot(result.shots[`${name}.png`]);
    assert.ok(got.pixels.equals(Buffer.from(native[name].pixels)), `${name}: the pixels differ`);
  }
});

browserTest('Esc stops watching a link whose script follows a #', { timeout: 60000 }, async ({ browser, server }) => {
  const link = linkOf(kRecord, server.url).replace('?', '#');
  const page = await browser.newPage();
  await page.goto(link);
  await page.waitForFunction(() => (window.belunaRecord() || '').includes('5 key enter'), { timeout: 20000 });
  await page.keyboard.press('Escape');
  await page.waitForSelector('#ended:not([hidden])', { timeout: 10000 });
  assert.equal(await page.$eval('#ended-text', (e) => e.textContent), 'Watching stopped.');
  assert.equal((await resultOf(page)).exit, 0);
  assert.ok((await page.evaluate(() => window.belunaScreen().tick)) < 70, 'stopped before the record ends');
  await page.close();
});

browserTest('a watched record says how it stops, and runs eight times as fast while Tab is held', { timeout: 60000 },
            async ({ browser, server }) => {
  const page = await browser.newPage();
  await page.goto(linkOf(kRecord, server.url));
  await page.waitForFunction(() => window.belunaTimes.firstFrame !== null, { timeout: 20000 });
  assert.equal(await page.$eval('#note', (e) => (e.hidden ? '' : e.textContent)),
               'Watching a record: Esc stops\nHold Tab to run it faster');
  const held = Date.now();
  await page.keyboard.down('Tab');
  await page.waitForFunction(() => document.getElementById('beluna-result').textContent !== '',
                             { timeout: 20000, polling: 50 });
  const watched = Date.now() - held;
  await page.keyboard.up('Tab');
  assert.equal((await resultOf(page)).exit, 0);
  assert.ok(watched < (70 * kTickMs) / 3, `70 ticks watched in ${watched} ms with Tab held`);
  await page.close();
});

test('a record too long for a server\'s request line is linked after a #', () => {
  const lines = Array.from({ length: 800 }, (_, i) => `${i + 1} key ${i % 2 ? 'left' : 'right'}`);
  for (const [count, hash] of [[20, false], [800, true]]) {
    const record = `# replay: beluna --headless --script x --start 08:30:00\n${lines.slice(0, count).join('\n')}\n`;
    const made = linkFor(record, 'https://example.org/beluna/index.html?x=1');
    assert.equal(made.hash, hash);
    assert.equal(made.link.length > kServerLimit, hash);
    const [page, params] = made.link.split(hash ? '#' : '?');
    assert.equal(page, 'https://example.org/beluna/index.html');
    const query = new URLSearchParams(params);
    assert.equal(query.get('watch'), '1');
    assert.equal(query.get('start'), '08:30:00');
    assert.equal(query.get('script'), `${lines.slice(0, count).join('\n')}\n`);
  }
});
