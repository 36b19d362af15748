// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// What the live page asks of the browser, counted (never timed): the timer
// and animation-frame callbacks that wake it, and the frames it puts on the
// canvas, over the menu, play, the game's own pause (a still screen), the
// player's menu open and a hold (the page hidden). A tick is one wake-up and
// at most one frame; a still screen draws nothing; a held one, under the
// player's menu too, wakes nothing.
import assert from 'node:assert/strict';

import { browserSuite, openCountedMenu } from './browser.mjs';

const kSeconds = 3;
const kTickRate = 1193182 / 65536;
const browserTest = browserSuite();
const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

// The wake-ups and frames a second over kSeconds.
async function measure(page) {
  const read = () => page.evaluate(() => ({ wakeUps: window.wakeUps, frames: window.belunaTimes.presents }));
  const before = await read();
  await sleep(kSeconds * 1000);
  const after = await read();
  return { wakeUps: (after.wakeUps - before.wakeUps) / kSeconds, frames: (after.frames - before.frames) / kSeconds };
}

browserTest('wake-ups and frames: one a tick in the menu and in play, none drawn still, none held',
            { timeout: 120000 }, async ({ browser, server }) => {
  const page = await openCountedMenu(browser, server.url);
  const seen = { menu: await measure(page) };
  await page.keyboard.press('Enter');  // a game
  await sleep(1500);
  await page.keyboard.down('ArrowRight');
  seen.play = await measure(page);
  await page.keyboard.up('ArrowRight');
  await page.keyboard.press('F10');  // the game's own pause: a still screen
  await sleep(500);
  seen.still = await measure(page);
  await page.keyboard.press('F1');  // the player's menu, with no gamepad
  await sleep(300);
  seen.menuOpen = await measure(page);
  await page.keyboard.press('F1');
  await sleep(300);
  const other = await browser.newPage();
  await other.bringToFront();
  await page.waitForSelector('#frame.held', { timeout: 10000 });
  await sleep(200);
  seen.held = await measure(page);
  await other.close();
  await page.close();

  const most = kTickRate + 1.5;  // a late timer may take one more
  for (const what of ['menu', 'play', 'still']) {
    assert.ok(seen[what].wakeUps <= most, `${what}: ${JSON.stringify(seen)}`);
  }
  for (const what of ['menu', 'play']) {
    assert.ok(seen[what].frames > 5 && seen[what].frames <= kTickRate + 0.5, `${what}: ${JSON.stringify(seen)}`);
  }
  assert.equal(seen.still.frames, 0, `still: ${JSON.stringify(seen)}`);
  for (const what of ['menuOpen', 'held']) {
    assert.deepEqual(seen[what], { wakeUps: 0, frames: 0 }, `${what}: ${JSON.stringify(seen)}`);
  }
});
