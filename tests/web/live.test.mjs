// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The page in live play, driven with real key events and with a gamepad (the
// page's navigator.getGamepads answered by a pad of the test's own): what
// the page shows, read with window.belunaScreen(), is compared with the
// native program's shots of the same moments. The bar works from the
// keyboard and tells a screen reader what its Menu button is.
import assert from 'node:assert/strict';
import { before } from 'node:test';

import { browserSuite, installTestPad, nativeShots, padPress, sameRows, waitForScreen } from './browser.mjs';

// The menu's box (rows 40 to 128: its items and the wand) and the whole
// screen; the walking scene below the box moves with time.
const kMenuBox = [40, 129];
const kWholeScreen = [0, 200];

// The native program's shots of the moments the tests reach.
const kReference = `1 key space
3 shot menu.png
4 key down
6 shot down.png
7 key down
9 key enter
11 shot page1.png
12 key esc
14 shot back.png
15 key esc
`;

let reference;
before(() => {
  reference = nativeShots(kReference, ['menu', 'down', 'page1', 'back']);
});
const browserTest = browserSuite();

async function openGame({ browser, server }, withPad) {
  const page = await browser.newPage();
  // Each test starts from the default settings.
  await page.evaluateOnNewDocument(() => localStorage.clear());
  if (withPad) await installTestPad(page);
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

browserTest('the bar from the keyboard: a focused control takes its keys, Esc gives them back', { timeout: 120000 },
            async (suite) => {
  const page = await openMenu(suite);
  const toTheButton = async () => {
    for (let presses = 0; presses < 8; ++presses) {
      if (await page.evaluate(() => document.activeElement.id === 'menu')) return;
      await page.keyboard.press('Tab');
    }
    assert.fail('Tab never reached the Menu button');
  };
  await toTheButton();
  const node = await page.accessibility.snapshot({ root: await page.$('#menu') });
  assert.deepEqual({ role: node.role, name: node.name }, { role: 'button', name: 'Menu' });
  // Esc gives the keys back: the game has not seen it (Esc on the menu
  // would end the program).
  await page.keyboard.press('Escape');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'screen');
  // Space on the button opens the player's menu, which takes the keys from
  // then on: the game, on its menu, picks nothing and its wand stays.
  await toTheButton();
  await page.keyboard.press('Space');
  await page.waitForSelector('body.menu-open', { timeout: 5000 });
  assert.equal(await page.evaluate(() => document.activeElement.id), 'screen');
  await page.keyboard.press('ArrowDown');
  await new Promise((done) => setTimeout(done, 500));
  assert.ok(sameRows(await page.evaluate(() => window.belunaScreen()), reference.menu, kMenuBox), 'the menu as it was');
  await page.keyboard.press('Escape');
  await page.waitForSelector('body:not(.menu-open)', { timeout: 5000 });
  await page.keyboard.press('ArrowDown');
  await waitForScreen(page, reference.down, kMenuBox, 'the wand on the second item');
  assert.ok(await page.$eval('#ended', (e) => e.hidden));
  assert.deepEqual((await page.evaluate(() => window.belunaRecord())).split('\n').slice(1, -1).map((l) => l.split(' ')[2]),
                   ['space', 'down']);
  await page.close();
});

browserTest('gamepad: A leaves the intro, the D-pad and the stick move the wand, the sound\'s note, Back ends',
            { timeout: 120000 }, async (suite) => {
  const page = await openGame(suite, true);
  await padPress(page, 0);  // A: Space
  await waitForScreen(page, reference.menu, kMenuBox, 'the menu');
  await padPress(page, 13);  // D-pad down
  await waitForScreen(page, reference.down, kMenuBox, 'the wand on the second item');
  // The wand's tick waits for a click or a tap to be heard, and says so.
  await page.waitForSelector('#sound-note:not([hidden])', { timeout: 5000 });
  await page.click('#sound-note');
  assert.ok(await page.$eval('#sound-note', (e) => e.hidden));
  await page.waitForFunction(() => window.testContexts.every((c) => c.state === 'running'), { timeout: 5000 });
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
  await page.waitForSelector('#frame.held', { timeout: 10000 });
  // Held: the menu stands still.
  await new Promise((done) => setTimeout(done, 500));
  assert.ok(sameRows(await page.evaluate(() => window.belunaScreen()), reference.menu, kMenuBox));
  await other.close();
  await page.bringToFront();
  await page.waitForSelector('#frame:not(.held)', { timeout: 10000 });
  await page.keyboard.press('ArrowDown');
  await waitForScreen(page, reference.down, kMenuBox, 'the wand moved after the hold');
  await page.close();
});
