// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The player's menu on the page, drawn by the program over the held
// picture: it opens by F1, the bar's button, a gamepad's Guide and the
// touch controls' Menu; while it is open no tick passes and nothing typed
// reaches the game; each entry's change is kept in the page's settings and
// read back after a reload, and the first start points at the menu; the
// game speed is the clock's pace. F10 shows "Paused" over the picture
// while the game's own screen, the shot of that tick, is the native
// program's.
import assert from 'node:assert/strict';
import { before } from 'node:test';

import { Fingers, browserSuite, decodeShot, installTestPad, nativeShots, nativeShowsScreen, padPress, sameRows,
         waitForScreen } from './browser.mjs';

const kMenuBox = [40, 129];
const kTickMs = (65536 / 1193182) * 1000;
// The rows of the player's main menu, whose box covers rows 30 to 169 of
// the picture: (x, y) of the middle of the label of row `row`.
const kRowX = 100;
const rowY = (row) => 67 + row * 11;
const kRows = { resume: 0, keys: 1, sound: 2, volume: 3, fullscreen: 4, pixelShape: 5, speed: 6 };

let reference;
before(() => {
  reference = nativeShots('1 key space\n3 shot menu.png\n4 key down\n6 shot down.png\n7 quit\n', ['menu', 'down']);
});
const browserTest = browserSuite();
const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

// A page on the game's menu, from the default settings: they are cleared as
// the tab first opens, not at a reload.
async function openPage({ browser, server }, { viewport = { width: 1280, height: 800 }, pad = false } = {}) {
  const page = await browser.newPage();
  await page.setViewport(viewport);
  await page.evaluateOnNewDocument(() => {
    if (sessionStorage.getItem('test')) return;
    localStorage.clear();
    sessionStorage.setItem('test', 'opened');
  });
  if (pad) await installTestPad(page);
  await page.goto(server.url);
  await toTheGamesMenu(page);
  return page;
}

async function toTheGamesMenu(page) {
  await page.bringToFront();
  await page.waitForFunction(() => window.belunaTimes.firstFrame !== null, { timeout: 20000 });
  await page.keyboard.press('Space');
  await waitForScreen(page, reference.menu, kMenuBox, 'the menu');
}

const menuOpen = (page) => page.evaluate(() => document.body.classList.contains('menu-open'));
const screenTick = (page) => page.evaluate(() => window.belunaScreen().tick);
const keptSettings = (page) => page.evaluate(() => JSON.parse(localStorage.getItem('beluna.settings')));

// The picture the page shows, at 320 x 200, and the game's own screen as
// RGB, read at one moment: { shown, game } as bytes of RGBA.
async function pictures(page) {
  const { shown, screen } = await page.evaluate(() => {
    const canvas = document.getElementById('screen');
    const small = document.createElement('canvas');
    small.width = 320;
    small.height = 200;
    const context = small.getContext('2d');
    context.imageSmoothingEnabled = false;
    context.drawImage(canvas, 0, 0, 320, 200);
    const bytes = context.getImageData(0, 0, 320, 200).data;
    let text = '';
    for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    return { shown: btoa(text), screen: window.belunaScreen() };
  });
  const { pixels, palette } = decodeShot(screen);
  const game = Buffer.alloc(320 * 200 * 4);
  pixels.forEach((index, i) => {
    palette.copy(game, i * 4, index * 3, index * 3 + 3);
    game[i * 4 + 3] = 255;
  });
  return { shown: Buffer.from(shown, 'base64'), game, screen };
}

// The menu's box as the page shows it.
async function menuBox(page) {
  const { shown } = await pictures(page);
  return shown.subarray(30 * 320 * 4, 170 * 320 * 4);
}

// A point of the picture, (x, y) of its 320 x 200, in the page.
async function pagePoint(page, x, y) {
  return page.$eval('#screen', (canvas, x, y) => {
    const box = canvas.getBoundingClientRect();
    return { x: box.left + ((x + 0.5) * box.width) / 320, y: box.top + ((y + 0.5) * box.height) / 200 };
  }, x, y);
}

browserTest('the menu opens by F1, the bar\'s button and Guide; it holds the game, which gets no key', { timeout: 120000 },
            async (suite) => {
  const page = await openPage(suite, { pad: true });
  const ways = [
    { name: 'F1 and Esc', open: () => page.keyboard.press('F1'), close: () => page.keyboard.press('Escape') },
    { name: 'the bar\'s button and a click on Resume', open: () => page.click('#menu'),
      close: async () => {
        const { x, y } = await pagePoint(page, kRowX, rowY(kRows.resume));
        await page.mouse.click(x, y);
      } },
    { name: 'Guide, and Guide again', open: () => padPress(page, 16), close: () => padPress(page, 16) },
  ];
  for (const way of ways) {
    await way.open();
    await page.waitForSelector('body.menu-open', { timeout: 5000 });
    const tick = await screenTick(page);
    // Keys of the game and of the menu; none reaches the game.
    for (const key of ['ArrowDown', 'Digit1', 'KeyA', 'F10']) {
      await page.keyboard.press(key);
      await sleep(150);
    }
    const { shown, game, screen } = await pictures(page);
    assert.equal(screen.tick, tick, `${way.name}: no tick passes while the menu is open`);
    assert.ok(await page.$eval('#frame', (e) => e.classList.contains('held')), `${way.name}: the game holds`);
    assert.ok(!shown.equals(game), `${way.name}: the menu shows over the picture`);
    assert.ok(sameRows(screen, reference.menu, kMenuBox), `${way.name}: the game's own screen is as it was`);
    await way.close();
    await page.waitForFunction(() => !document.body.classList.contains('menu-open'), { timeout: 5000 });
    await page.waitForFunction(() => !document.getElementById('frame').classList.contains('held'), { timeout: 5000 });
  }
  // The game goes on and takes keys again: only those typed outside the
  // menu are in the record.
  await page.keyboard.press('ArrowDown');
  await waitForScreen(page, reference.down, kMenuBox, 'the wand on the second item');
  const keys = (await page.evaluate(() => window.belunaRecord())).split('\n').filter((l) => / key /.test(l));
  assert.deepEqual(keys.map((l) => l.split(' ')[2]), ['space', 'down']);
  await page.close();
});

browserTest('each entry\'s change is kept in the page\'s settings and read back after a reload; the speed is the pace',
            { timeout: 120000 }, async (suite) => {
  const page = await openPage(suite);
  // The first start, with no settings kept yet, points at the menu.
  assert.ok(await page.$eval('body', (e) => e.classList.contains('first-start')), 'the Menu button draws the eye');
  await page.keyboard.press('F1');
  await page.waitForSelector('body.menu-open');
  const defaults = await menuBox(page);
  const aspect = () => page.$eval('#screen', (e) => e.getBoundingClientRect().width / e.getBoundingClientRect().height);
  assert.ok(Math.abs((await aspect()) - 4 / 3) < 0.01);
  // Volume down twice, Sound off, Pixel shape square, Game speed 50 %.
  const steps = ['ArrowDown', 'ArrowDown', 'ArrowDown', 'ArrowLeft', 'ArrowLeft', 'ArrowUp', 'Enter',
                 'ArrowDown', 'ArrowDown', 'ArrowDown', 'Enter', 'ArrowDown', ...Array(5).fill('ArrowLeft')];
  for (const key of steps) await page.keyboard.press(key);
  assert.deepEqual(await keptSettings(page), { mute: true, volume: 80, aspect: 'square', speed: 50, keep: true });
  assert.ok(Math.abs((await aspect()) - 1.6) < 0.01, 'square pixels at once');
  // The menu as it opens with the changed settings.
  await page.keyboard.press('Escape');
  await page.keyboard.press('F1');
  await page.waitForSelector('body.menu-open');
  const changed = await menuBox(page);
  assert.ok(!changed.equals(defaults), 'the menu shows the changes');

  await page.reload();
  await toTheGamesMenu(page);
  assert.ok(!(await page.$eval('body', (e) => e.classList.contains('first-start'))), 'only at the first start');
  assert.deepEqual(await keptSettings(page), { mute: true, volume: 80, aspect: 'square', speed: 50, keep: true });
  assert.ok(Math.abs((await aspect()) - 1.6) < 0.01, 'square pixels after the reload');
  await page.keyboard.press('F1');
  await page.waitForSelector('body.menu-open');
  assert.ok((await menuBox(page)).equals(changed), 'the menu shows the kept settings');
  await page.keyboard.press('Escape');
  await page.waitForFunction(() => !document.getElementById('frame').classList.contains('held'));
  // At 50 % a tick takes twice its time (18.2 ticks a second at 100 %).
  const from = await screenTick(page);
  await sleep(2000);
  const ticks = (await screenTick(page)) - from;
  assert.ok(ticks >= 2000 / kTickMs / 2 - 5 && ticks <= 2000 / kTickMs / 2 + 3, `${ticks} ticks in 2 s at 50 %`);
  // The record notes its speed, and replays headless to the same screen.
  const { screen, record } = await page.evaluate(() => ({ screen: window.belunaScreen(),
                                                          record: window.belunaRecord() }));
  assert.match(record, /^# speed 50% from tick 0$/m);
  assert.ok(nativeShowsScreen(record, screen), `the native replay of\n${record}ends on another screen`);
  await page.close();
});

browserTest('the menu\'s Fullscreen entry goes fullscreen and back; the bar folds away', { timeout: 60000 },
            async (suite) => {
  const page = await openPage(suite);
  // The page tells the menu as the browser says fullscreen came or went.
  await page.evaluate(() => {
    window.testFullscreenChanges = 0;
    document.addEventListener('fullscreenchange', () => { window.testFullscreenChanges += 1; });
  });
  await page.keyboard.press('F1');
  await page.waitForSelector('body.menu-open');
  for (let i = 0; i < kRows.fullscreen; ++i) await page.keyboard.press('ArrowDown');
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => document.fullscreenElement !== null && window.testFullscreenChanges === 1,
                             { timeout: 5000 });
  await page.waitForFunction(() => getComputedStyle(document.getElementById('bar')).position === 'fixed');
  await page.keyboard.press('ArrowRight');
  await page.waitForFunction(() => document.fullscreenElement === null && window.testFullscreenChanges === 2,
                             { timeout: 5000 });
  assert.ok(await menuOpen(page), 'the menu stays open');
  await page.close();
});

browserTest('F10 shows Paused over the picture; the game\'s screen of that tick is the native one', { timeout: 120000 },
            async (suite) => {
  const page = await openPage(suite);
  await page.keyboard.press('Enter');
  await sleep(1500);
  await page.keyboard.press('F10');
  await sleep(500);
  const paused = await pictures(page);
  assert.ok(!paused.shown.equals(paused.game), 'the label and the dimming over the picture');
  const record = await page.evaluate(() => window.belunaRecord());
  assert.ok(nativeShowsScreen(record, paused.screen), 'the shot of the paused tick is the native one');
  // The key that ends the pause takes the label away.
  await page.keyboard.press('ArrowUp');
  await sleep(500);
  const after = await pictures(page);
  assert.ok(after.shown.equals(after.game), 'the picture is the game\'s own again');
  await page.close();
});

browserTest('touch, 844 x 390: the Menu control opens the menu, the pad moves in it, a tap on a row chooses it', { timeout: 60000 },
            async (suite) => {
  const page = await openPage(suite, { viewport: { width: 844, height: 390, isMobile: true, hasTouch: true,
                                                    deviceScaleFactor: 2 } });
  const fingers = new Fingers(await page.createCDPSession());
  const tapControl = async (selector) => {
    const point = await page.$eval(selector, (e) => {
      const box = e.getBoundingClientRect();
      return { x: box.left + box.width / 2, y: box.top + box.height / 2 };
    });
    await fingers.tap(point);
  };
  await tapControl('.touch-pane [data-key="menu"]');
  await page.waitForSelector('body.menu-open', { timeout: 5000 });
  // The pad and OK move and choose, as a tap on a row does.
  for (let i = 0; i < kRows.pixelShape; ++i) await tapControl('.touch-pane [data-key="down"]');
  await tapControl('.touch-pane [data-key="enter"]');
  await page.waitForFunction(() => JSON.parse(localStorage.getItem('beluna.settings')).aspect === 'square');
  await fingers.tap(await pagePoint(page, kRowX, rowY(kRows.sound)));
  await page.waitForFunction(() => JSON.parse(localStorage.getItem('beluna.settings')).mute === true);
  await fingers.tap(await pagePoint(page, kRowX, rowY(kRows.resume)));
  await page.waitForFunction(() => !document.body.classList.contains('menu-open'), { timeout: 5000 });
  // No tap on the menu reached the game.
  const keys = (await page.evaluate(() => window.belunaRecord())).split('\n').filter((l) => / key /.test(l));
  assert.deepEqual(keys.map((l) => l.split(' ')[2]), ['space']);
  await page.close();
});
