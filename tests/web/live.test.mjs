// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The page in live play, driven with real key events and with a gamepad (the
// page's navigator.getGamepads answered by a pad of the test's own): what
// the page shows, read with window.belunaScreen(), is compared with the
// native program's shots of the same moments.
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { before } from 'node:test';

import { browserSuite, decodeShot, runNative } from './browser.mjs';
import { readIndexedPng } from './png.mjs';

// The menu's box (rows 40 to 128: its items and the wand) and the whole
// screen; the walking scene below the box moves with time.
const kMenuBox = [40, 129];
const kWholeScreen = [0, 200];

// The native program's shots of the moments the tests reach.
const kReference = `1 key space
3 shot {dir}/menu.png
4 key down
6 shot {dir}/down.png
7 key down
9 key enter
11 shot {dir}/page1.png
12 key esc
14 shot {dir}/back.png
15 key esc
`;

const reference = {};
before(() => {
  const native = runNative(kReference, ['--start', '12:00:00']);
  try {
    assert.equal(native.status, 0, native.stderr);
    for (const name of ['menu', 'down', 'page1', 'back']) {
      reference[name] = readIndexedPng(join(native.dir, `${name}.png`));
    }
  } finally {
    native.cleanup();
  }
});
const browserTest = browserSuite();

function sameRows(screen, shot, [top, bottom]) {
  const pixels = decodeShot(screen).pixels;
  return pixels.subarray(top * 320, bottom * 320).equals(Buffer.from(shot.pixels.subarray(top * 320, bottom * 320)));
}

// Waits until the page's screen shows `shot` in `rows`.
async function waitForScreen(page, shot, rows, what) {
  const limit = Date.now() + 10000;
  for (;;) {
    const screen = await page.evaluate(() => window.belunaScreen());
    if (screen && sameRows(screen, shot, rows)) return;
    if (Date.now() > limit) assert.fail(`the page never showed ${what}`);
    await new Promise((done) => setTimeout(done, 50));
  }
}

async function openGame({ browser, server }, withPad) {
  const page = await browser.newPage();
  if (withPad) {
    // A pad of the browser's standard layout whose buttons and stick the
    // test sets through window.testPad.
    await page.evaluateOnNewDocument(() => {
      const buttons = Array.from({ length: 17 }, () => ({ pressed: false, touched: false, value: 0 }));
      const pad = { id: 'test pad', index: 0, connected: true, mapping: 'standard', timestamp: 0,
                    buttons, axes: [0, 0, 0, 0] };
      window.testPad = {
        set(button, pressed) {
          buttons[button] = { pressed, touched: pressed, value: pressed ? 1 : 0 };
          pad.timestamp += 1;
        },
        stick(x, y) {
          pad.axes = [x, y, 0, 0];
          pad.timestamp += 1;
        },
      };
      navigator.getGamepads = () => [pad, null, null, null];
    });
  }
  await page.goto(server.url);
  await page.bringToFront();
  await page.waitForFunction(() => window.belunaTimes.firstFrame !== null, { timeout: 20000 });
  return page;
}

// A page past its intro, on the menu.
async function openMenu(suite) {
  const page = await openGame(suite, false);
  await page.keyboard.press('Space');
  await waitForScreen(page, reference.menu, kMenuBox, 'the menu');
  return page;
}

// A press of a pad button held long enough for the page to see it.
async function padPress(page, button) {
  await page.evaluate((b) => window.testPad.set(b, true), button);
  await new Promise((done) => setTimeout(done, 150));
  await page.evaluate((b) => window.testPad.set(b, false), button);
  await new Promise((done) => setTimeout(done, 150));
}

browserTest('keys: the intro, the menu, the wand, a story page and back, the end', { timeout: 120000 }, async (suite) => {
  const page = await openGame(suite, false);
  const intro = await page.evaluate(() => window.belunaScreen());
  assert.ok(!sameRows(intro, reference.menu, kMenuBox), 'the intro is not the menu');
  await page.keyboard.press('Space');
  await waitForScreen(page, reference.menu, kMenuBox, 'the menu with the wand on its first item');
  await page.keyboard.press('ArrowDown');
  await waitForScreen(page, reference.down, kMenuBox, 'the wand on the second item');
  await page.keyboard.press('ArrowDown');
  await page.keyboard.press('Enter');
  await waitForScreen(page, reference.page1, kWholeScreen, 'story page 1');
  await page.keyboard.press('Escape');
  await waitForScreen(page, reference.back, kMenuBox, 'the menu again');
  // Nothing scrolled on the way, and Esc on the menu ends the program.
  assert.equal(await page.evaluate(() => window.scrollY), 0);
  await page.keyboard.press('Escape');
  await page.waitForSelector('#ended:not([hidden])', { timeout: 10000 });
  assert.equal(await page.$eval('#ended-text', (e) => e.textContent), 'BELUNA has ended.');
  // Play again starts the program anew, at its intro.
  await page.click('#again');
  await page.waitForFunction(() => document.getElementById('ended').hidden);
  await page.keyboard.press('Space');
  await waitForScreen(page, reference.menu, kMenuBox, 'the menu of the new run');
  await page.close();
});

browserTest('keys: a game played and given up, the quit panel, the menu', { timeout: 120000 }, async (suite) => {
  const page = await openMenu(suite);
  await page.keyboard.press('Enter');
  for (const key of ['ArrowLeft', 'Digit1', 'Space', 'ArrowRight', 'Digit3', 'Space']) {
    await page.keyboard.press(key);
    await new Promise((done) => setTimeout(done, 200));
  }
  const play = await page.evaluate(() => window.belunaScreen());
  assert.ok(!sameRows(play, reference.menu, kMenuBox), 'the game shows, not the menu');
  await page.keyboard.press('Escape');
  await new Promise((done) => setTimeout(done, 500));
  await page.keyboard.press('Space');
  await waitForScreen(page, reference.menu, kMenuBox, 'the menu after the game');
  await page.close();
});

browserTest('gamepad: A leaves the intro, the D-pad and the stick move the wand, Back ends', { timeout: 120000 }, async (suite) => {
  const page = await openGame(suite, true);
  await padPress(page, 0);  // A: Space
  await waitForScreen(page, reference.menu, kMenuBox, 'the menu');
  await padPress(page, 13);  // D-pad down
  await waitForScreen(page, reference.down, kMenuBox, 'the wand on the second item');
  await page.evaluate(() => window.testPad.stick(0, -1));  // the stick up, held
  await waitForScreen(page, reference.menu, kMenuBox, 'the wand back on the first item');
  await new Promise((done) => setTimeout(done, 300));
  await page.evaluate(() => window.testPad.stick(0, 0));
  await padPress(page, 8);  // Back: Esc
  await page.waitForSelector('#ended:not([hidden])', { timeout: 10000 });
  await page.close();
});

browserTest('the game holds while the page is hidden, and goes on when it shows', { timeout: 120000 }, async (suite) => {
  const page = await openMenu(suite);
  const other = await suite.browser.newPage();
  await other.bringToFront();
  await page.waitForSelector('#paused:not([hidden])', { timeout: 10000 });
  // Held: the menu stands still.
  await new Promise((done) => setTimeout(done, 500));
  assert.ok(sameRows(await page.evaluate(() => window.belunaScreen()), reference.menu, kMenuBox));
  await other.close();
  await page.bringToFront();
  await page.waitForSelector('#paused[hidden]', { timeout: 10000 });
  await page.keyboard.press('ArrowDown');
  await waitForScreen(page, reference.down, kMenuBox, 'the wand moved after the hold');
  await page.close();
});
