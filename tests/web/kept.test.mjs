// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The player's games the page keeps: a touch game stood out until its end
// panel is kept with its line, and its kept record replays natively to the
// same end; the menu's Best times page lists a kept best, and its Watch
// copies the run's watch link and starts that game at its first frame; the
// copied link plays in the page; its Keep sessions is a setting the page
// keeps. The bound on kept sessions is the page's
// storage module's, run here on a storage of the test's own.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { before, test } from 'node:test';

import { Fingers, browserSuite, nativeProgram, nativeShots, nativeShowsScreen, waitForScreen } from './browser.mjs';

const sleep = (ms) => new Promise((done) => setTimeout(done, ms));
const kMenuBox = [40, 129];

// A session of two easy games: the first lost standing still (its panel
// from tick 171), the second begun by Enter at tick 183, a best as far as
// the best times are told.
const kStart = '12:00:00';
const kSession = `# replay: beluna --headless --script FILE --start ${kStart}
1 key space
5 key enter
178 key space
183 key enter
400 quit
`;
const kBestText = `# BELUNA's best times
# Easy
game=2 result=won difficulty=easy gems=15 ticks=1200 time=1:05.9 first-tick=185 date=2027-01-04T18:30 record=session-20270104-183000.txt
# Hard
`;

let reference;
before(() => {
  reference = nativeShots('1 key space\n3 shot menu.png\n4 quit\n', ['menu']);
});
const browserTest = browserSuite();

// A storage of the test's own, as local storage behaves.
function fakeStorage() {
  const items = new Map();
  return {
    items,
    getItem: (key) => (items.has(key) ? items.get(key) : null),
    setItem: (key, value) => items.set(key, String(value)),
    removeItem: (key) => items.delete(key),
  };
}

test('kept sessions: the newest 20 and those holding a best stay; a record past its bound is not kept', async () => {
  globalThis.localStorage = fakeStorage();
  const { KeptGames, kKeptRecent, kRecordLimit } = await import('../../hosts/web/page/kept.js');
  const kept = new KeptGames();
  const name = (n) => `session-20270104-1830${String(n).padStart(2, '0')}.txt`;
  kept.saveBest(`game=1 result=won difficulty=easy gems=1 ticks=9 time=0:00.4 first-tick=9 record=${name(0)}\n`);
  for (let n = 0; n < kKeptRecent + 5; ++n) assert.ok(kept.keep(name(n), `record ${n}\n`), `keeps ${n}`);
  const fresh = new KeptGames();
  assert.equal(fresh.list.length, kKeptRecent + 1, 'the newest 20 and the best');
  assert.ok(fresh.has(name(0)) && fresh.text(name(0)) === 'record 0\n', 'the best one stays');
  for (let n = 1; n <= 4; ++n) assert.equal(fresh.text(name(n)), null, `${n} went`);
  assert.equal(localStorage.getItem(`beluna.record.${name(1)}`), null, 'its text went too');
  assert.ok(fresh.has(name(kKeptRecent + 4)), 'the newest stays');

  // At the bound, and when the browser refuses it: not kept, the others stay.
  assert.ok(kept.keep(name(90), 'x'.repeat(kRecordLimit)), 'up to the bound');
  assert.ok(!kept.keep(name(91), 'x'.repeat(kRecordLimit + 1)), 'past it');
  assert.ok(!kept.has(name(91)));
  localStorage.setItem = () => { throw new Error('QuotaExceededError'); };
  assert.ok(!kept.keep(name(92), 'short\n'), 'a full storage');
  assert.ok(!kept.has(name(92)) && kept.has(name(90)));

  // A damaged list is an empty one; a taken name gets the next.
  globalThis.localStorage = fakeStorage();
  localStorage.setItem('beluna.records', '{"not": "a list"');
  assert.deepEqual(new KeptGames().list, []);
  localStorage.setItem('beluna.records', JSON.stringify([name(0), '../x', 7]));
  const again = new KeptGames();
  assert.deepEqual(again.list, [name(0)]);
  assert.equal(again.newName(new Date(2027, 0, 4, 18, 30, 0)), 'session-20270104-183000-2.txt');
  delete globalThis.localStorage;
});

async function boxOf(page, selector) {
  return page.$eval(selector, (e) => {
    const { left, top, width, height } = e.getBoundingClientRect();
    return { x: left + width / 2, y: top + height / 2 };
  });
}

browserTest('a touch game standing still is kept with its line, and its record replays natively to its end',
            { timeout: 90000 }, async ({ browser, server }) => {
  const page = await browser.newPage();
  await page.setViewport({ width: 844, height: 390, isMobile: true, hasTouch: true, deviceScaleFactor: 2 });
  await page.evaluateOnNewDocument(() => localStorage.clear());
  await page.goto(server.url);
  await page.bringToFront();
  await page.waitForFunction(() => window.belunaTimes.firstFrame !== null, { timeout: 20000 });
  const fingers = new Fingers(await page.createCDPSession());
  await fingers.tap(await boxOf(page, '#screen'));
  await waitForScreen(page, reference.menu, kMenuBox, 'the menu');
  await fingers.tap(await boxOf(page, '.touch-pane [data-key="enter"]'));
  // Three lives go in some ten seconds.
  await page.waitForFunction(() => JSON.parse(localStorage.getItem('beluna.records') || '[]').length === 1,
                             { timeout: 40000, polling: 250 });
  const { names, text, best } = await page.evaluate(() => {
    const list = JSON.parse(localStorage.getItem('beluna.records'));
    return { names: list, text: localStorage.getItem(`beluna.record.${list[0]}`), best: localStorage.getItem('beluna.best') };
  });
  assert.match(names[0], /^session-\d{8}-\d{6}\.txt$/);
  assert.match(text, /^# replay: beluna --headless --script FILE --start \d\d:\d\d:\d\d\n/);
  const line = /^# (game=1 result=lost difficulty=easy gems=\d+ ticks=\d+ .*)$/m.exec(text);
  assert.ok(line, `the game's line in ${text}`);
  assert.equal(best, null, 'a lost game is no best');
  await page.close();

  // The native replay of the kept record tells the same game.
  const dir = mkdtempSync(join(tmpdir(), 'beluna-kept-'));
  writeFileSync(join(dir, 'kept.txt'), text);
  const start = /--start (\S+)/.exec(text)[1];
  const native = spawnSync(nativeProgram, ['--headless', '--script', 'kept.txt', '--start', start, '--results'],
                           { cwd: dir, encoding: 'utf8' });
  rmSync(dir, { recursive: true, force: true });
  assert.equal(native.status, 0, native.stderr);
  assert.ok(native.stdout.includes(line[1].replace(/ date=\S+/, '')), `${native.stdout} holds ${line[1]}`);
});

// A page whose storage holds kSession as a kept record with a best of its
// second game, on the Best times page of the menu.
async function openBestTimes({ browser, server }, viewport) {
  const context = browser.defaultBrowserContext();
  await context.overridePermissions(new URL(server.url).origin, ['clipboard-read', 'clipboard-write',
                                                                 'clipboard-sanitized-write']);
  const page = await browser.newPage();
  await page.setViewport(viewport);
  await page.evaluateOnNewDocument((record, best) => {
    if (sessionStorage.getItem('test')) return;
    sessionStorage.setItem('test', 'opened');
    localStorage.clear();
    localStorage.setItem('beluna.records', JSON.stringify(['session-20270104-183000.txt']));
    localStorage.setItem('beluna.record.session-20270104-183000.txt', record);
    localStorage.setItem('beluna.best', best);
  }, kSession, kBestText);
  await page.goto(server.url);
  await page.bringToFront();
  await page.waitForFunction(() => window.belunaTimes.firstFrame !== null, { timeout: 20000 });
  await page.keyboard.press('F1');
  // The main page's Best times, the eighth entry, then its first game.
  for (let i = 0; i < 7; ++i) await page.keyboard.press('ArrowDown');
  await page.keyboard.press('Enter');
  await sleep(300);
  return page;
}

browserTest("the Best times page's Watch copies the run's link and starts its game at its first frame; " +
            'the link plays', { timeout: 90000 }, async (suite) => {
  const page = await openBestTimes(suite, { width: 1280, height: 800 });
  await page.keyboard.press('ArrowDown');
  await Promise.all([page.waitForNavigation(), page.keyboard.press('Enter')]);
  const address = new URL(page.url());
  assert.equal(address.searchParams.get('kept'), 'session-20270104-183000.txt');
  assert.equal(address.searchParams.get('game'), '2');
  assert.equal(address.searchParams.get('copied'), 'yes');

  // The first screen shown is at game 2's first frame, as its Enter at
  // tick 183 begins it, some 10 s of the game's pace in, reached at once.
  await page.waitForFunction(() => window.belunaTimes.firstFrame !== null, { timeout: 20000 });
  const screen = await page.evaluate(() => window.belunaScreen());
  assert.ok(screen.tick > 183 && screen.tick < 183 + 9, `watching from tick ${screen.tick}`);
  assert.ok(nativeShowsScreen(kSession, screen), 'the native replay shows that screen at that tick');

  const link = await page.evaluate(() => navigator.clipboard.readText());
  const linked = new URL(link);
  assert.equal(linked.searchParams.get('watch'), '1');
  assert.equal(linked.searchParams.get('start'), kStart);
  assert.equal(linked.searchParams.get('script'), kSession.split('\n').filter((l) => l && !l.startsWith('#')).join('\n') + '\n');
  await page.goto(link);
  await page.waitForFunction(() => (window.belunaScreen()?.tick ?? 0) > 20, { timeout: 20000 });
  assert.ok(await page.$eval('#stop', (e) => !e.hidden), 'the link is watched');
  await page.close();
});

browserTest("Keep sessions on the Best times page is kept in the page's settings across a reload",
            { timeout: 60000 }, async (suite) => {
  const page = await openBestTimes(suite, { width: 844, height: 390, isMobile: true, hasTouch: true });
  await page.keyboard.press('ArrowRight');
  await sleep(200);
  assert.equal(await page.evaluate(() => JSON.parse(localStorage.getItem('beluna.settings')).keep), false);
  await page.reload();
  await page.waitForFunction(() => window.belunaTimes.firstFrame !== null, { timeout: 20000 });
  assert.equal(await page.evaluate(() => JSON.parse(localStorage.getItem('beluna.settings')).keep), false);
  await page.close();
});
