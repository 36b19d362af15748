// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The page's figures, measured in Debian's chromium and printed, never
// asserted (bench/web_page.sh builds what it needs and runs this):
// - from the page's load to the intro's first frame;
// - one play frame composed and presented: the busy frame of
//   bench/play_frame_bench.cpp and the palette lookup of
//   bench/raster_bench.cpp compiled to WebAssembly, and the page's canvas
//   work, beside the native benchmarks;
// - the bytes a visit costs, gzip-compressed as the server sends them.
import { spawnSync } from 'node:child_process';
import { readdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';

import { root, serveSite, site, startBrowser } from './browser.mjs';
import { startServer } from '../../scripts/web_server.mjs';

const benchDir = join(root, 'build-web', 'wasm', 'bench');
const nativeBench = join(root, 'build', 'bench');
const kLoads = 5;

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

// Load to the intro's first frame, and what one visit sends.
const firstFrames = [];
let bytes = 0;
for (let load = 0; load < kLoads; ++load) {
  server.sent.clear();
  const page = await browser.newPage();
  await page.setViewport({ width: 1280, height: 1024 });
  await page.goto(server.url);
  await page.waitForFunction(() => window.belunaTimes.firstFrame !== null, { timeout: 20000 });
  firstFrames.push(await page.evaluate(() => window.belunaTimes.firstFrame));
  bytes = [...server.sent.values()].reduce((a, b) => a + b, 0);
  await page.close();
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

console.log(`bench: load to the intro's first frame: median ${median(firstFrames).toFixed(0)} ms of ${kLoads} loads` +
            ` (${firstFrames.map((t) => t.toFixed(0)).join(', ')}; aim 300 ms)`);
console.log(`bench: a play frame in the page: compose ${us(wasm.BM_ComposePlayFrame)}, palette lookup ` +
            `${us(wasm.BM_PresentPaletteLookup)}, canvas ${us(canvasNs)} (${canvasSize}): ${us(pageFrame)}`);
console.log(`bench: a play frame native:      compose ${us(native.compose)}, palette lookup ` +
            `${us(native.lookup)}: ${us(nativeFrame)}` +
            (nativeFrame ? ` (the page ${(pageFrame / nativeFrame).toFixed(1)}x; aim within 3x)` : ''));
const files = readdirSync(site).sort();
const packed = files.map((f) => [f, gzipSync(readFileSync(join(site, f)), { level: 9 }).length]);
console.log(`bench: bytes sent for one visit: ${(bytes / 1024).toFixed(0)} KiB gzip (aim under 1 MB): ` +
            packed.map(([f, n]) => `${f} ${(n / 1024).toFixed(1)} KiB`).join(', '));
