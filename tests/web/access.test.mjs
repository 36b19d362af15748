// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The page for a player with a screen reader, a keyboard or a finger: the
// picture shows a focus ring when the keyboard brings the focus to it and
// none at the start; the page's hold is said in a live region; the ended
// page is a dialog its text names; every text shown stands out from what
// lies behind it by at least 4.5:1; on a touch layout every control a
// finger uses is at least 48 CSS pixels and a caption says what a tap on
// the picture is.
import assert from 'node:assert/strict';

import { browserSuite } from './browser.mjs';

const browserTest = browserSuite();
const sleep = (ms) => new Promise((done) => setTimeout(done, ms));
const kPhone = { width: 390, height: 844, isMobile: true, hasTouch: true, deviceScaleFactor: 2 };

async function openPage({ browser, server }, viewport = { width: 1024, height: 700 }, address = server.url) {
  const page = await browser.newPage();
  await page.setViewport(viewport);
  await page.goto(address);
  await page.bringToFront();
  await page.waitForFunction(() => window.belunaTimes.firstFrame !== null, { timeout: 20000 });
  return page;
}

// The texts shown whose contrast with what lies behind them is under 4.5:1,
// the page's backgrounds laid over each other from the black page down.
function lowContrast() {
  const channel = (c) => {
    const v = c / 255;
    return v <= 0.04045 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4;
  };
  const luminance = ([r, g, b]) => 0.2126 * channel(r) + 0.7152 * channel(g) + 0.0722 * channel(b);
  const rgba = (text) => {
    const [r, g, b, a = 1] = text.match(/[\d.]+/g).map(Number);
    return [r, g, b, a];
  };
  const over = ([r, g, b, a], under) => [r * a + under[0] * (1 - a), g * a + under[1] * (1 - a), b * a + under[2] * (1 - a)];
  const behind = (element) => {
    const chain = [];
    for (let e = element; e; e = e.parentElement) chain.unshift(e);
    return chain.reduce((under, e) => over(rgba(getComputedStyle(e).backgroundColor), under), [0, 0, 0]);
  };
  const low = [];
  for (const element of document.querySelectorAll('body *')) {
    const own = [...element.childNodes].some((n) => n.nodeType === Node.TEXT_NODE && n.textContent.trim() !== '');
    if (!own || !element.checkVisibility() || element.closest('.unseen')) continue;
    const style = getComputedStyle(element);
    const background = behind(element);
    const colour = over(rgba(style.color), background);
    const [light, dark] = [luminance(colour), luminance(background)].sort((a, b) => b - a);
    const ratio = (light + 0.05) / (dark + 0.05);
    if (ratio < 4.5) low.push(`${element.id || element.className || element.tagName}: ${ratio.toFixed(2)}`);
  }
  return low;
}

// The controls shown in `selector` less than 48 CSS pixels high or wide.
function smallTargets(selector) {
  return [...document.querySelectorAll(selector)].filter((e) => e.checkVisibility()).map((e) => {
    const { width, height } = e.getBoundingClientRect();
    return { name: e.id || e.dataset.key || e.textContent.trim(), width, height };
  }).filter(({ width, height }) => width < 48 || height < 48);
}

browserTest('the picture\'s focus ring, the hold said, the ended page a dialog', { timeout: 60000 }, async (suite) => {
  const page = await openPage(suite);
  const ring = () => page.evaluate(() => {
    const canvas = document.getElementById('screen');
    return { focused: document.activeElement === canvas, visible: canvas.matches(':focus-visible'),
             outline: getComputedStyle(canvas).outlineStyle };
  });
  assert.deepEqual(await ring(), { focused: true, visible: false, outline: 'none' }, 'at the start');
  await page.keyboard.press('Tab');
  await page.keyboard.press('Escape');  // back to the game
  assert.deepEqual(await ring(), { focused: true, visible: true, outline: 'solid' }, 'from the keyboard');

  const said = () => page.$eval('#held-said', (e) => ({ role: e.getAttribute('role'), text: e.textContent }));
  assert.deepEqual(await said(), { role: 'status', text: '' });
  const other = await suite.browser.newPage();
  await other.bringToFront();
  await page.waitForSelector('#frame.held', { timeout: 10000 });
  assert.deepEqual(await said(), { role: 'status', text: 'Paused' });
  await other.close();
  await page.bringToFront();
  await page.waitForSelector('#frame:not(.held)', { timeout: 10000 });
  assert.deepEqual(await said(), { role: 'status', text: '' });

  await page.keyboard.press('Space');
  await sleep(300);
  await page.keyboard.press('Escape');  // the menu's Esc ends the program
  await page.waitForSelector('#ended:not([hidden])', { timeout: 10000 });
  const dialog = await page.evaluate(() => {
    const ended = document.getElementById('ended');
    const again = document.getElementById('again');
    const text = (id) => document.getElementById(id).textContent;
    return { role: ended.getAttribute('role'), name: text(ended.getAttribute('aria-labelledby')),
             button: again.textContent, described: text(again.getAttribute('aria-describedby')),
             focused: document.activeElement === again };
  });
  assert.deepEqual(dialog, { role: 'dialog', name: 'BELUNA has ended.', button: 'Play again',
                             described: 'BELUNA has ended.', focused: true });
  assert.deepEqual(await page.evaluate(smallTargets, '.panel button'), []);
  assert.deepEqual(await page.evaluate(lowContrast), []);
  await page.close();
});

browserTest('every text at 4.5:1 or more, every finger\'s control 48 pixels, the touch caption', { timeout: 60000 },
            async (suite) => {
  const desktop = await openPage(suite);
  assert.deepEqual(await desktop.evaluate(lowContrast), [], 'the desktop page');
  assert.equal(await desktop.$eval('#touch-help', (e) => e.checkVisibility()), false, 'no touch caption');
  await desktop.close();

  const phone = await openPage(suite, kPhone);
  assert.equal(await phone.$eval('#touch-help', (e) => e.checkVisibility() && e.textContent),
               'Tap the picture for Space');
  assert.deepEqual(await phone.evaluate(smallTargets, '#bar button, #bar select, #bar input, .touch-pane button'), []);
  assert.deepEqual(await phone.evaluate(lowContrast), [], 'the touch layout');
  // Pressed controls stand out as much.
  await phone.$$eval('.touch-pane [data-key="left"], .touch-pane [data-key="space"]',
                     (buttons) => buttons.forEach((b) => b.classList.add('down')));
  assert.deepEqual(await phone.evaluate(lowContrast), [], 'controls held down');
  await phone.close();

  const watching = await openPage(suite, kPhone, `${suite.server.url}?watch=1&start=12:00:00&script=1+key+space%0A`);
  assert.deepEqual(await watching.evaluate(smallTargets, '#stop'), [], 'Stop watching');
  assert.equal(await watching.$eval('#touch-help', (e) => e.checkVisibility()), false, 'no caption while watching');
  await watching.close();
});
