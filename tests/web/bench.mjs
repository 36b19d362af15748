// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The page's figures, measured in Debian's chromium and printed, never
// asserted (bench/web_page.sh builds what it needs and runs this):
// - from the page's load to the intro's first frame, at a first visit and
//   at a second one, served by the site's service worker;
// - the bytes those two visits cost, gzip-compressed as the server sends
//   them (the first with what the worker keeps for offline visits);
// - on a phone (touch emulation), from a touch on the direction pad to the
//   frame that shows the menu's wand moved, put on the canvas;
// - what the live page costs in the menu, in play and held (hidden): the
//   share of a core its renderer process takes and all the browser's
//   processes take, its wake-ups (timer and animation-frame callbacks) and
//   its frames a second, beside the window's figures of the same run
//   (bench/cpu_usage.sh, given with --window FILE);
// - one play frame composed and presented: the busy frame of
//   bench/play_frame_bench.cpp and the palette lookup of
//   bench/raster_bench.cpp compiled to WebAssembly, and the page's canvas
//   work, beside the native benchmarks.
// With --readme FILE it also writes them into FILE as the README's
// paragraph of the page's figures.
import { spawnSync } from 'node:child_process';
import { readdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';

import { openCountedMenu, root, serveSite, site, startBrowser } from './browser.mjs';
import { startServer } from '../../scripts/web_server.mjs';

const benchDir = join(root, 'build-web', 'wasm', 'bench');
const nativeBench = join(root, 'build', 'bench');
const kLoads = 5;
const kPresses = 12;
const kLookMs = 3000;
const kCostSeconds = 10;

const median = (values) => values.slice().sort((a, b) => a - b)[Math.floor(values.length / 2)];
const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

function nativeFigure(program, name) {
  const run = spawnSync(join(nativeBench, program),
                        [`--benchmark_filter=^${name}$`, '--benchmark_format=json',
                         '--benchmark_repetitions=5', '--benchmark_report_aggregates_only=true'],
                        { encoding: 'utf8' });
  if (run.status !== 0) return null;
  const result = JSON.parse(run.stdout).benchmarks.find((b) => b.aggregate_name === 'median');
  const scale = { ns: 1, us: 1e3, ms: 1e6 }[result.time_unit];
  return result.real_time * scale;
}

const started = await startBrowser();
if (started.skip) {
  console.log(`bench: skipped: ${started.skip}`);
  process.exit(0);
}
const { browser } = started;
const server = await serveSite();

// A visit to the site: resolves to the time of the intro's first frame and
// the bytes the server sent, once the service worker controls the page and
// has kept the site, and the browser has had the time to look for a new
// build (it asks for sw.js a moment after the page has loaded).
async function visit(context) {
  const from = { ...server.sent };
  const page = await context.newPage();
  await page.setViewport({ width: 1280, height: 1024 });
  await page.goto(server.url);
  await page.waitForFunction(() => window.belunaTimes.firstFrame !== null, { timeout: 20000 });
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 20000 });
  const firstFrame = await page.evaluate(() => window.belunaTimes.firstFrame);
  await sleep(kLookMs);
  await page.close();
  return { firstFrame, bytes: server.sent.bytes - from.bytes, requests: server.sent.responses - from.responses };
}

// First and second visits, each pair in a fresh profile of its own.
const visits = { first: [], second: [] };
for (let load = 0; load < kLoads; ++load) {
  const context = await browser.createBrowserContext();
  visits.first.push(await visit(context));
  visits.second.push(await visit(context));
  await context.close();
}

// On a phone: a touch on the pad, down and up in turn, to the frame that
// shows the wand moved; and the same with the keyboard's cursor keys.
const phone = await browser.newPage();
await phone.setViewport({ width: 390, height: 844, isMobile: true, hasTouch: true, deviceScaleFactor: 2 });
await phone.goto(server.url);
await phone.waitForFunction(() => window.belunaTimes.firstFrame !== null, { timeout: 20000 });
await phone.evaluate(() => {
  window.pressedAt = null;
  for (const type of ['pointerdown', 'keydown']) {
    window.addEventListener(type, (event) => { window.pressedAt = event.timeStamp; }, true);
  }
  // The rows of the menu's box, where the wand moves.
  window.menuBox = () => atob(window.belunaScreen().pixels).slice(40 * 320, 129 * 320);
});
const canvasBox = await (await phone.$('#screen')).boundingBox();
await phone.touchscreen.tap(canvasBox.x + canvasBox.width / 2, canvasBox.y + canvasBox.height / 2);
await sleep(1500);
async function pressToFrame(press) {
  const times = [];
  for (let i = 0; i < kPresses; ++i) {
    const before = await phone.evaluate(() => window.menuBox());
    await sleep(Math.random() * 60);  // any moment of a tick
    await press(i % 2 === 0 ? 'down' : 'up');
    await phone.waitForFunction((was) => window.menuBox() !== was, { polling: 'raf', timeout: 5000 }, before);
    times.push(await phone.evaluate(() => window.belunaTimes.lastFrame - window.pressedAt));
    await sleep(300);
  }
  return times;
}
const touchToFrame = await pressToFrame(async (key) => {
  const box = await (await phone.$(`#dpad [data-key="${key}"]`)).boundingBox();
  await phone.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
});
const keyToFrame = await pressToFrame((key) => phone.keyboard.press(key === 'down' ? 'ArrowDown' : 'ArrowUp'));
await phone.close();

// What the live page costs: the CPU seconds of the browser's processes
// (its busiest renderer is the page's) and the page's wake-ups and frames
// over kCostSeconds.
const processes = await browser.target().createCDPSession();
async function costOver(page) {
  const cpu = async () => (await processes.send('SystemInfo.getProcessInfo')).processInfo;
  const counts = () => page.evaluate(() => ({ wakeUps: window.wakeUps, frames: window.belunaTimes.presents }));
  const [cpuBefore, countsBefore] = [await cpu(), await counts()];
  const start = Date.now();
  await sleep(kCostSeconds * 1000);
  const [cpuAfter, countsAfter] = [await cpu(), await counts()];
  const seconds = (Date.now() - start) / 1000;
  const was = new Map(cpuBefore.map((p) => [p.id, p.cpuTime]));
  const used = cpuAfter.map((p) => ({ type: p.type, seconds: p.cpuTime - (was.get(p.id) ?? 0) }));
  const share = (list) => (100 * list.reduce((sum, p) => sum + p.seconds, 0)) / seconds;
  return {
    renderer: Math.max(...used.filter((p) => p.type === 'renderer').map((p) => (100 * p.seconds) / seconds)),
    all: share(used),
    wakeUps: (countsAfter.wakeUps - countsBefore.wakeUps) / seconds,
    frames: (countsAfter.frames - countsBefore.frames) / seconds,
  };
}
const live = await openCountedMenu(browser, server.url, { width: 1280, height: 1024 });
const cost = { menu: await costOver(live) };
await live.keyboard.press('Enter');
await sleep(1500);
await live.keyboard.down('ArrowRight');
cost.play = await costOver(live);
await live.keyboard.up('ArrowRight');
const cover = await browser.newPage();
await cover.bringToFront();
await live.waitForSelector('#frame.held', { timeout: 10000 });
cost.held = await costOver(live);
await cover.close();
await live.close();

// The window's figures of the same run (bench/cpu_usage.sh's lines).
const windowCost = {};
const windowFile = process.argv.indexOf('--window');
if (windowFile >= 0) {
  for (const line of readFileSync(process.argv[windowFile + 1], 'utf8').split('\n')) {
    const found = /^(menu|play|held)\s+([\d.]+) % of one core,\s+([\d.]+) wake-ups/.exec(line);
    if (found) windowCost[found[1]] = { cpu: Number(found[2]), wakeUps: Number(found[3]) };
  }
}

// The page's canvas work in the menu, its walking scene drawn each frame.
const page = await browser.newPage();
await page.setViewport({ width: 1280, height: 1024 });
await page.goto(server.url);
await page.waitForFunction(() => window.belunaTimes.firstFrame !== null, { timeout: 20000 });
await page.keyboard.press('Space');
await sleep(1000);
const before = await page.evaluate(() => ({ ...window.belunaTimes }));
await sleep(4000);
const after = await page.evaluate(() => ({ ...window.belunaTimes }));
const canvasNs = ((after.presentMs - before.presentMs) / (after.presents - before.presents)) * 1e6;
const canvasSize = await page.$eval('#screen', (c) => `${c.width} x ${c.height}`);
await page.close();

// The frame benchmarks in the browser's engine.
writeFileSync(join(benchDir, 'index.html'), `<!doctype html><meta charset="utf-8"><script>
  window.lines = [];
  var Module = { print: (line) => window.lines.push(line), postRun: () => { window.done = true; } };
</script><script src="beluna_bench.js"></script>`);
const benchServer = await startServer(benchDir);
const benchPage = await browser.newPage();
await benchPage.goto(benchServer.url);
await benchPage.waitForFunction(() => window.done === true, { timeout: 120000, polling: 200 });
const wasm = Object.fromEntries((await benchPage.evaluate(() => window.lines))
  .map((line) => JSON.parse(line)).map((b) => [b.name, b.ns]));
await benchPage.close();
await benchServer.close();
await server.close();
await started.close();

const native = {
  compose: nativeFigure('play_frame_bench', 'BM_ComposePlayFrame'),
  lookup: nativeFigure('raster_bench', 'BM_PresentPaletteLookup'),
};
const us = (ns) => (ns === null || ns === undefined ? '?' : (ns / 1000).toFixed(1) + ' us');
const pageFrame = wasm.BM_ComposePlayFrame + wasm.BM_PresentPaletteLookup + canvasNs;
const nativeFrame = native.compose !== null && native.lookup !== null ? native.compose + native.lookup : null;

const ms = (values) => `${median(values).toFixed(0)} ms`;
const kib = (values) => `${(median(values) / 1024).toFixed(1)} KiB`;
for (const [which, all] of [['first', visits.first], ['second', visits.second]]) {
  console.log(`bench: a ${which} visit: the intro's first frame ${ms(all.map((v) => v.firstFrame))} after the ` +
              `load starts (${all.map((v) => v.firstFrame.toFixed(0)).join(', ')}; aim 300 ms), ` +
              `${kib(all.map((v) => v.bytes))} gzip sent in ${median(all.map((v) => v.requests))} responses` +
              `${which === 'first' ? ' (aim under 1 MB)' : ''}`);
}
const spread = (values) => `median ${ms(values)}, ${Math.min(...values).toFixed(0)} to ${Math.max(...values).toFixed(0)} ms`;
console.log(`bench: a touch on the pad to the frame that shows it on the canvas: ${spread(touchToFrame)} of ` +
            `${kPresses}; a cursor key ${spread(keyToFrame)} (a tick is 55 ms)`);
console.log(`bench: a play frame in the page: compose ${us(wasm.BM_ComposePlayFrame)}, palette lookup ` +
            `${us(wasm.BM_PresentPaletteLookup)}, canvas ${us(canvasNs)} (${canvasSize}): ${us(pageFrame)}`);
console.log(`bench: a play frame native:      compose ${us(native.compose)}, palette lookup ` +
            `${us(native.lookup)}: ${us(nativeFrame)}` +
            (nativeFrame ? ` (the page ${(pageFrame / nativeFrame).toFixed(1)}x; aim within 3x)` : ''));
const kWakeUpAims = { menu: 20, play: 20, held: 2 };
for (const what of ['menu', 'play', 'held']) {
  const page = cost[what];
  const window = windowCost[what];
  const against = window && what !== 'held'
    ? ` (${(page.renderer / window.cpu).toFixed(1)}x the window's; aim within 3x)` : '';
  console.log(`bench: the page ${what === 'held' ? 'held (hidden)' : `in ${what === 'menu' ? 'the menu' : 'play'}`}: ` +
              `its renderer ${page.renderer.toFixed(2)} % of a core${against}, all the browser's processes ` +
              `${page.all.toFixed(2)} %, ${page.wakeUps.toFixed(1)} wake-ups a second (aim at most ` +
              `${kWakeUpAims[what]}), ${page.frames.toFixed(1)} frames a second`);
  if (window) {
    console.log(`bench:   the window ${what}: ${window.cpu.toFixed(2)} % of a core, ${window.wakeUps.toFixed(1)} ` +
                'wake-ups a second');
  }
}
const files = readdirSync(site).sort();
const packed = files.map((f) => [f, gzipSync(readFileSync(join(site, f)), { level: 9 }).length]);
console.log('bench: the site\'s files, gzip: ' + packed.map(([f, n]) => `${f} ${(n / 1024).toFixed(1)} KiB`).join(', '));

const readme = process.argv.indexOf('--readme');
if (readme >= 0) {
  const range = (values) => `${Math.min(...values).toFixed(0)} to ${Math.max(...values).toFixed(0)} ms`;
  const sent = (all) => {
    const bytes = median(all.map((v) => v.bytes));
    const responses = median(all.map((v) => v.requests));
    return `${bytes < 1024 ? `${bytes} bytes` : kib([bytes])} in ${responses} ` +
           `response${responses === 1 ? '' : 's'}`;
  };
  const gzipOf = (file) => {
    const found = packed.find(([f]) => f === file);
    return found ? `${(found[1] / 1024).toFixed(0)} KiB` : '?';
  };
  const text = `The page in headless chromium (software rendering, \`bash bench/web_page.sh\` on ` +
    `${new Date().toISOString().slice(0, 10)}, medians of ${kLoads} visits): the intro's first frame ` +
    `${ms(visits.first.map((v) => v.firstFrame))} after the load starts at a first visit, ` +
    `${ms(visits.second.map((v) => v.firstFrame))} at a second one served by the service worker; a ` +
    `first visit sends ${sent(visits.first)} gzip-compressed (the program ${gzipOf('beluna.wasm')}, ` +
    `its script ${gzipOf('beluna.js')}, the data ${gzipOf('beluna.data')}), a second one ` +
    `${sent(visits.second)}. On a phone's screen a touch on the pad reaches the canvas as the frame ` +
    `that shows the wand moved ${ms(touchToFrame)} later (median of ${kPresses}, ` +
    `${range(touchToFrame)}; a tick is 55 ms), a cursor key ${ms(keyToFrame)} ` +
    `(${range(keyToFrame)}). A play frame is composed and presented in ${us(pageFrame)} (compose ` +
    `${us(wasm.BM_ComposePlayFrame)} and palette lookup ${us(wasm.BM_PresentPaletteLookup)} in ` +
    `WebAssembly, the canvas ${us(canvasNs)} at ${canvasSize}) beside ${us(nativeFrame)} native ` +
    `(compose ${us(native.compose)}, lookup ${us(native.lookup)} in the same run)` +
    (nativeFrame ? `: ${(pageFrame / nativeFrame).toFixed(1)} times, the canvas ` +
                   `${((100 * canvasNs) / pageFrame).toFixed(0)} % of the page's.` : '.') +
    ` Over ${kCostSeconds} s the page's renderer takes ` +
    ['menu', 'play', 'held'].map((what) => {
      const window = windowCost[what];
      return `${cost[what].renderer.toFixed(1)} % of a core ${what === 'held' ? 'held (hidden)' : `in ${what === 'menu' ? 'the menu' : 'play'}`}` +
        ` with ${cost[what].wakeUps.toFixed(1)} wake-ups a second` +
        (window ? ` (the window ${window.cpu.toFixed(1)} % and ${window.wakeUps.toFixed(1)})` : '');
    }).join(', ') + `; all the browser's processes ${cost.menu.all.toFixed(1)} % in the menu.`;
  writeFileSync(process.argv[readme + 1], text + '\n');
}
