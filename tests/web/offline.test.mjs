// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The site kept by its service worker and installable: after one visit the
// page starts and plays with the server gone and the browser offline; a
// rebuilt site replaces the cache whole at the next visit, and one caught
// half rebuilt is refused; a build deployed during a visit is taken at once
// before any key and offered with a button during a game; chromium finds the page installable (its
// manifest linked and parsed, the worker controlling it, the icons loaded,
// a maskable one among them).
import assert from 'node:assert/strict';
import { appendFileSync, cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { before } from 'node:test';

import { startServer } from '../../scripts/web_server.mjs';
import { browserSuite, nativeShots, site, waitForScreen, writeWorker } from './browser.mjs';

const kMenuBox = [40, 129];
let reference;
before(() => {
  reference = nativeShots('1 key space\n3 shot menu.png\n4 quit\n', ['menu']);
});
const browserTest = browserSuite();

// A visit that leaves the page controlled by the site's worker, its cache
// filled.
async function visit(browser, url) {
  const page = await browser.newPage();
  await page.goto(url);
  await page.waitForFunction(() => window.belunaTimes.firstFrame !== null, { timeout: 20000 });
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 20000 });
  return page;
}

const cacheNames = (page) => page.evaluate(() => caches.keys());
// The cache name a site's worker names.
const cacheOf = (dir) => /const kCache = '([^']+)'/.exec(readFileSync(join(dir, 'sw.js'), 'utf8'))[1];

// Asks the browser to look for a new worker now; resolves to what came of
// it: 'activated', 'redundant' (refused), or 'none' when the worker is the
// same.
function updateSite(page) {
  return page.evaluate(async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    await registration.update();
    const worker = registration.installing || registration.waiting;
    if (!worker) return 'none';
    return new Promise((done) => {
      const settled = () => ['activated', 'redundant'].includes(worker.state);
      if (settled()) done(worker.state);
      worker.addEventListener('statechange', () => { if (settled()) done(worker.state); });
    });
  });
}

browserTest('after one visit the page starts and plays with no network at all', { timeout: 120000 },
            async ({ browser }) => {
  const server = await startServer(site);
  const page = await visit(browser, server.url);
  await server.close();
  await page.setOfflineMode(true);
  await page.reload();
  await page.waitForFunction(() => window.belunaTimes.firstFrame !== null, { timeout: 20000 });
  await page.keyboard.press('Space');
  await waitForScreen(page, reference.menu, kMenuBox, 'the menu, offline');
  await page.close();
});

browserTest('a rebuilt site replaces the cache whole; one half rebuilt is refused', { timeout: 120000 },
            async ({ browser }) => {
  const dir = mkdtempSync(join(tmpdir(), 'beluna-site-'));
  cpSync(site, dir, { recursive: true });
  const server = await startServer(dir);
  try {
    const page = await visit(browser, server.url);
    // A game in progress, which a new build does not interrupt.
    await page.bringToFront();
    await page.keyboard.press('Space');
    await page.waitForFunction(() => window.belunaRecord().includes('key space'), { timeout: 10000 });
    const first = cacheOf(dir);
    assert.deepEqual(await cacheNames(page), [first]);

    // A worker of a new build whose page.css the server does not have yet.
    const style = readFileSync(join(dir, 'page.css'));
    appendFileSync(join(dir, 'page.css'), '/* rebuilt */\n');
    writeWorker(dir);
    writeFileSync(join(dir, 'page.css'), style);
    assert.equal(await updateSite(page), 'redundant');
    assert.deepEqual(await cacheNames(page), [first]);

    // The whole new build.
    appendFileSync(join(dir, 'page.css'), '/* rebuilt */\n');
    writeWorker(dir);
    const second = cacheOf(dir);
    assert.notEqual(second, first);
    assert.equal(await updateSite(page), 'activated');
    assert.deepEqual(await cacheNames(page), [second]);
    await server.close();
    await page.setOfflineMode(true);
    await page.reload();
    await page.waitForFunction(() => window.belunaTimes.firstFrame !== null, { timeout: 20000 });
    const css = await page.evaluate(() => fetch('page.css').then((r) => r.text()));
    assert.ok(css.endsWith('/* rebuilt */\n'), 'the new build\'s page.css');
    await page.close();
  } finally {
    await server.close();
    rmSync(dir, { recursive: true, force: true });
  }
});

browserTest('a build deployed during a visit: taken at once before any key, in a game offered with a button',
            { timeout: 120000 }, async ({ browser }) => {
  const dir = mkdtempSync(join(tmpdir(), 'beluna-site-'));
  cpSync(site, dir, { recursive: true });
  const server = await startServer(dir);
  const deploy = (mark) => {
    appendFileSync(join(dir, 'page.css'), `/* ${mark} */\n`);
    writeWorker(dir);
  };
  const lookForIt = (page) => page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).update())
    .catch(() => {});  // the page may go before the answer comes
  const styleEnds = (page, mark) => page.evaluate(() => fetch('page.css').then((r) => r.text()))
    .then((css) => css.endsWith(`/* ${mark} */\n`));
  try {
    const page = await visit(browser, server.url);
    await page.bringToFront();
    // No key has entered: the page loads the new build at once.
    deploy('second');
    await Promise.all([page.waitForNavigation({ timeout: 20000 }), lookForIt(page)]);
    await page.waitForFunction(() => window.belunaTimes.firstFrame !== null, { timeout: 20000 });
    assert.ok(await styleEnds(page, 'second'), 'the second build runs');

    // In the menu the page says so, and goes on until its button is pressed.
    await page.keyboard.press('Space');
    await waitForScreen(page, reference.menu, kMenuBox, 'the menu');
    await page.evaluate(() => { window.sameVisit = true; });
    deploy('third');
    assert.equal(await updateSite(page), 'activated');
    await page.waitForSelector('#update:not([hidden])', { timeout: 10000 });
    assert.match(await page.$eval('#update', (e) => e.textContent), /^A new version is ready\s+Reload$/);
    await new Promise((done) => setTimeout(done, 500));
    assert.equal(await page.evaluate(() => window.sameVisit), true, 'the game goes on');
    await Promise.all([page.waitForNavigation({ timeout: 20000 }), page.click('#reload')]);
    await page.waitForFunction(() => window.belunaTimes.firstFrame !== null, { timeout: 20000 });
    assert.ok(await styleEnds(page, 'third'), 'the third build runs');
    assert.ok(await page.$eval('#update', (e) => e.hidden));
    await page.close();
  } finally {
    await server.close();
    rmSync(dir, { recursive: true, force: true });
  }
});

browserTest('chromium finds the page installable: its manifest, its worker, its icons', { timeout: 60000 },
            async ({ browser, server }) => {
  const page = await visit(browser, server.url);
  const session = await page.createCDPSession();
  const manifest = await session.send('Page.getAppManifest');
  assert.deepEqual(manifest.errors, []);
  assert.equal(manifest.url, `${server.url}manifest.webmanifest`);
  const parsed = JSON.parse(manifest.data);
  assert.equal(parsed.name, 'BELUNA');
  assert.ok(['fullscreen', 'standalone'].includes(parsed.display));
  assert.equal(parsed.orientation, 'landscape');
  assert.deepEqual((await session.send('Page.getInstallabilityErrors')).installabilityErrors, []);
  // Each icon of the manifest and the favicons at the size they say.
  const icons = await page.evaluate(async (manifestIcons) => {
    const links = [...document.querySelectorAll('link[rel="icon"]')].map((l) => ({ src: l.href, sizes: l.sizes.value }));
    const sizes = [];
    for (const icon of [...manifestIcons, ...links]) {
      const picture = await createImageBitmap(await (await fetch(icon.src)).blob());
      sizes.push([icon.sizes, `${picture.width}x${picture.height}`]);
    }
    return sizes;
  }, parsed.icons);
  assert.deepEqual(icons.map(([said]) => said), ['192x192', '512x512', '512x512', '16x16', '32x32']);
  assert.deepEqual(parsed.icons.map((icon) => icon.purpose ?? 'any'), ['any', 'any', 'maskable']);
  for (const [said, real] of icons) assert.equal(real, said);
  await page.close();
});
