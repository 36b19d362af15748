// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The page on a phone (chromium's touch emulation, in both orientations):
// the thumb controls show beside or below the picture, each at least 48 CSS
// pixels, and sideways the picture has the screen's whole height; a run
// played with taps, two fingers at once and a finger sliding over the pad
// ends on the screen that the native program's replay of the
// same keys, at the ticks they entered (window.belunaRecord()), gives; and
// nothing scrolls, zooms, selects or opens a menu. With a keyboard and no
// touch the controls stay hidden.
import assert from 'node:assert/strict';
import { before } from 'node:test';

import { Fingers, browserSuite, nativeShots, nativeShowsScreen, sameRows, waitForScreen } from './browser.mjs';

const kMenuBox = [40, 129];
let reference;
before(() => {
  reference = nativeShots('1 key space\n3 shot menu.png\n4 quit\n', ['menu']);
});
const browserTest = browserSuite();
const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

async function openPage({ browser, server }, viewport) {
  const page = await browser.newPage();
  await page.setViewport(viewport);
  await page.goto(server.url);
  await page.bringToFront();
  await page.waitForFunction(() => window.belunaTimes.firstFrame !== null, { timeout: 20000 });
  return page;
}

async function boxOf(page, selector) {
  return page.$eval(selector, (e) => {
    const { left, top, right, bottom, width, height } = e.getBoundingClientRect();
    return { left, top, right, bottom, width, height, x: left + width / 2, y: top + height / 2 };
  });
}
const control = (key) => `.touch-pane [data-key="${key}"]`;
const recordKeys = (record) => record.split('\n').filter((l) => / key /.test(l)).map((l) => l.split(' ')[2]);

const kPhones = [
  { name: 'portrait', width: 390, height: 844 },
  { name: 'landscape', width: 844, height: 390 },
];

for (const phone of kPhones) {
  browserTest(`touch, ${phone.name} ${phone.width} x ${phone.height}: the controls, a tapped run as the native ` +
              'replay of its keys, no scroll or zoom', { timeout: 120000 }, async (suite) => {
    const page = await openPage(suite, { width: phone.width, height: phone.height, isMobile: true,
                                         hasTouch: true, deviceScaleFactor: 2 });
    const fingers = new Fingers(await page.createCDPSession());

    // Every control shows, at least 48 pixels, on the screen and off the
    // picture: below it in portrait, beside it in landscape.
    const picture = await boxOf(page, '#screen');
    const keys = ['up', 'down', 'left', 'right', '1', '2', '3', 'space', 'enter', 'esc', 'f10', 'menu'];
    for (const key of keys) {
      const box = await boxOf(page, control(key));
      assert.ok(box.width >= 48 && box.height >= 48, `${key}: ${box.width} x ${box.height}`);
      assert.ok(box.left >= 0 && box.top >= 0 && box.right <= phone.width && box.bottom <= phone.height,
                `${key} lies on the screen`);
      if (phone.name === 'portrait') {
        assert.ok(box.top >= picture.bottom, `${key} is below the picture`);
      } else {
        assert.ok(box.right <= picture.left || box.left >= picture.right, `${key} is beside the picture`);
      }
    }
    assert.ok(picture.width >= phone.width * (phone.name === 'portrait' ? 0.95 : 0.5), 'the picture is large');
    // Sideways the picture has the whole height, the bar given way to the
    // controls.
    if (phone.name === 'landscape') assert.equal(picture.height, phone.height, 'the picture is as tall as the screen');
    assert.ok(!(await page.$eval('#bar', (e) => e.checkVisibility())), 'no bar beside the controls');

    // A tap on the picture leaves the intro; OK starts an easy game.
    await fingers.tap(picture);
    await waitForScreen(page, reference.menu, kMenuBox, 'the menu');
    await fingers.tap(await boxOf(page, control('enter')));
    await page.waitForFunction(() => window.belunaRecord().includes('key enter'));
    await sleep(1500);
    // Lane hops, a fireball, a pause and the key that ends it.
    for (const key of ['1', '3', 'space', 'f10', 'up']) {
      await fingers.tap(await boxOf(page, control(key)));
      await sleep(400);
    }
    // Walking and throwing with two fingers at once, each shown pressed.
    const left = await boxOf(page, control('left'));
    await fingers.set(1, left);
    await sleep(300);
    await fingers.set(2, await boxOf(page, control('space')));
    await sleep(100);
    const pressed = await page.$$eval('.touch-pane .down', (all) => all.map((e) => e.dataset.key).sort());
    assert.deepEqual(pressed, ['left', 'space']);
    await fingers.lift(2);
    await sleep(300);
    // The walking finger slides up over the pad: she stands still.
    await fingers.set(1, await boxOf(page, control('up')));
    await sleep(100);
    await fingers.lift(1);
    await sleep(500);
    assert.deepEqual(await page.$$eval('.touch-pane .down', (all) => all.length), 0);

    const { screen, record } = await page.evaluate(() => ({ screen: window.belunaScreen(),
                                                            record: window.belunaRecord() }));
    assert.deepEqual(recordKeys(record), ['space', 'enter', '1', '3', 'space', 'f10', 'up', 'left', 'space', 'up']);
    assert.ok(!sameRows(screen, reference.menu, kMenuBox), 'a game shows');
    assert.ok(nativeShowsScreen(record, screen), `the native replay of\n${record}ends on another screen`);

    // A swipe and a double tap over the game move nothing; the game's
    // surface selects no text and opens no long-press menu.
    await fingers.set(3, { x: picture.x, y: picture.top + 10 });
    for (let step = 1; step <= 5; ++step) {
      await fingers.set(3, { x: picture.x - step * 20, y: picture.top + 10 + step * 40 });
    }
    await fingers.lift(3);
    for (let i = 0; i < 2; ++i) {
      await fingers.set(4, picture);
      await fingers.lift(4);
    }
    await sleep(500);
    const view = await page.evaluate(() => {
      const menu = new MouseEvent('contextmenu', { bubbles: true, cancelable: true });
      document.getElementById('screen').dispatchEvent(menu);
      return { scale: visualViewport.scale, x: scrollX, y: scrollY, menuOpens: !menu.defaultPrevented,
               select: getComputedStyle(document.body).userSelect };
    });
    assert.deepEqual(view, { scale: 1, x: 0, y: 0, menuOpens: false, select: 'none' });
    await page.close();
  });
}

browserTest('with a keyboard and no touch the controls stay hidden', { timeout: 60000 }, async (suite) => {
  const page = await openPage(suite, { width: 1280, height: 800 });
  await page.keyboard.press('Space');
  await waitForScreen(page, reference.menu, kMenuBox, 'the menu');
  await page.keyboard.press('ArrowDown');
  await sleep(300);
  assert.deepEqual(await page.$$eval('.touch-pane', (panes) => panes.map((p) => p.checkVisibility())), [false, false]);
  await page.close();
});
