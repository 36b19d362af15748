// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// What the browser tests share: the repository's paths, Debian's chromium
// started headless through puppeteer-core (never a browser of its own), the
// site served on 127.0.0.1, the native program run on the same scripts, and
// the page's screen compared with the native program's shots.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { accessSync, constants, mkdtempSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { delimiter, dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

import { after, before, test } from 'node:test';

import puppeteer from 'puppeteer-core';

import { startServer } from '../../scripts/web_server.mjs';
import { readIndexedPng } from './png.mjs';

export const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
export const site = resolve(root, process.env.BELUNA_SITE || 'build-web/site');
export const nativeProgram = resolve(root, process.env.BELUNA_NATIVE || 'build/beluna');

// chromium from BELUNA_CHROMIUM, or the first on PATH.
export function findChromium() {
  if (process.env.BELUNA_CHROMIUM) return process.env.BELUNA_CHROMIUM;
  for (const directory of (process.env.PATH || '').split(delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      const path = join(directory, name);
      try {
        accessSync(path, constants.X_OK);
        return path;
      } catch {
        // not here
      }
    }
  }
  return null;
}

// Starts chromium headless with a fresh profile and no network of its own.
// Resolves to { browser, close } or to { skip: reason } when chromium cannot
// run on this machine.
export async function startBrowser() {
  const executablePath = findChromium();
  if (!executablePath) return { skip: 'chromium is not installed (scripts/setup.sh test installs it)' };
  const profile = mkdtempSync(join(tmpdir(), 'beluna-chromium-'));
  const args = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
                '--disable-component-update', '--disable-sync', '--autoplay-policy=no-user-gesture-required'];
  // Chromium refuses to start as root with its sandbox on.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  let browser;
  try {
    browser = await puppeteer.launch({ executablePath, headless: true, userDataDir: profile, args,
                                        protocolTimeout: 180000 });
  } catch (error) {
    rmSync(profile, { recursive: true, force: true });
    return { skip: `chromium (${executablePath}) cannot run here: ${error.message.split('\n')[0]}` };
  }
  return {
    browser,
    close: async () => {
      await browser.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

// The site on 127.0.0.1; fails when it has not been built.
export async function serveSite() {
  try {
    accessSync(join(site, 'index.html'));
    accessSync(join(site, 'beluna.wasm'));
  } catch {
    throw new Error(`the site is not built in ${site}: run bash scripts/web.sh`);
  }
  return startServer(site);
}

// Runs `beluna --headless` on `script` in a scratch folder, its working
// directory, where the script's shots (relative names) are written;
// resolves to { status, stderr, dir, cleanup }.
export function runNative(script, args = []) {
  const dir = mkdtempSync(join(tmpdir(), 'beluna-native-'));
  const scriptPath = join(dir, 'script.txt');
  writeFileSync(scriptPath, script);
  const run = spawnSync(nativeProgram, ['--headless', '--script', scriptPath, ...args],
                        { cwd: dir, encoding: 'utf8' });
  if (run.error) throw new Error(`cannot run ${nativeProgram}: ${run.error.message}`);
  return { status: run.status, stderr: run.stderr, dir,
           cleanup: () => rmSync(dir, { recursive: true, force: true }) };
}

// The native program's shots NAME.png of `script` (its shot lines write
// NAME.png), read with readIndexedPng: { NAME: shot }.
export function nativeShots(script, names, args = ['--start', '12:00:00']) {
  const native = runNative(script, args);
  try {
    if (native.status !== 0) throw new Error(`the native run failed: ${native.stderr}`);
    return Object.fromEntries(names.map((name) => [name, readIndexedPng(join(native.dir, `${name}.png`))]));
  } finally {
    native.cleanup();
  }
}

// A shot of the page's form decoded: { pixels, palette } as bytes.
export function decodeShot(shot) {
  return { pixels: Buffer.from(shot.pixels, 'base64'), palette: Buffer.from(shot.palette, 'base64') };
}

// The page's address of a replay of `script` on the site at `url`, its
// fields after `mark` ('?' or '#'), `fields` (start, max-ticks) after it.
export function replayAddress(url, script, fields = {}, mark = '?') {
  return `${url}${mark}${new URLSearchParams({ script, ...fields })}`;
}

// Opens a page replay's `address` and waits for its end; resolves to
// { result, log }: the result it puts into #beluna-result, and the lines on
// its end panel.
export async function replayInPage(browser, address, timeout = 240000) {
  const page = await browser.newPage();
  try {
    await page.goto(address);
    await page.waitForFunction(() => document.getElementById('beluna-result').textContent !== '',
                               { timeout, polling: 200 });
    return { result: JSON.parse(await page.$eval('#beluna-result', (e) => e.textContent)),
             log: await page.$eval('#ended-log', (e) => e.textContent) };
  } finally {
    await page.close();
  }
}

// Asserts that a page replay's `result` is the native run's (runNative): its
// exit status and, shot for shot, the indices and the palette of its PNG
// files.
export function assertNativeResult(result, native) {
  assert.equal(result.exit, native.status, `exit status (native stderr: ${native.stderr})`);
  const files = readdirSync(native.dir).filter((f) => f !== 'script.txt').sort();
  assert.deepEqual(Object.keys(result.shots).sort(), files, 'the shots taken');
  for (const file of files) {
    const want = readIndexedPng(join(native.dir, file));
    const got = decodeShot(result.shots[file]);
    assert.ok(got.pixels.equals(Buffer.from(want.pixels)), `${file}: the pixels differ`);
    assert.ok(got.palette.equals(Buffer.from(want.palette)), `${file}: the palette differs`);
  }
}

// Whether rows [top, bottom) of the page's `screen` hold the pixels of a
// native `shot` (readIndexedPng).
export function sameRows(screen, shot, [top, bottom]) {
  const pixels = decodeShot(screen).pixels;
  return pixels.subarray(top * 320, bottom * 320).equals(Buffer.from(shot.pixels.subarray(top * 320, bottom * 320)));
}

// Waits until the page's screen shows `shot` in `rows`.
export async function waitForScreen(page, shot, rows, what) {
  const limit = Date.now() + 10000;
  for (;;) {
    const screen = await page.evaluate(() => window.belunaScreen());
    if (screen && sameRows(screen, shot, rows)) return;
    if (Date.now() > limit) throw new Error(`the page never showed ${what}`);
    await new Promise((done) => setTimeout(done, 50));
  }
}

// The native program's replay of `record` (a replay script) ended with a
// shot at `tick` as the page's screen: whether its pixels and palette are
// the page's `screen`.
export function nativeShowsScreen(record, screen) {
  const { end } = nativeShots(`${record}${screen.tick} shot end.png\n${screen.tick} quit\n`, ['end'],
                              ['--start', /--start (\S+)/.exec(record)[1]]);
  const got = decodeShot(screen);
  return got.pixels.equals(Buffer.from(end.pixels)) && got.palette.equals(Buffer.from(end.palette));
}

// Gives the page a gamepad of the browser's standard layout whose buttons
// and stick the test sets through window.testPad, and sound as browsers
// outside tests allow it (window.testContexts, the page's audio contexts).
export async function installTestPad(page) {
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
    // Sound as browsers outside tests allow it: an audio context starts
    // suspended and resumes only after a key, a click or a tap.
    let gesture = false;
    for (const type of ['keydown', 'pointerdown', 'pointerup']) {
      window.addEventListener(type, (event) => { gesture ||= event.isTrusted; }, true);
    }
    window.testContexts = [];
    window.AudioContext = class extends window.AudioContext {
      constructor(options) {
        super(options);
        if (!gesture) super.suspend();
        window.testContexts.push(this);
      }
      resume() {
        return gesture ? super.resume() : Promise.resolve();
      }
    };
  });
}

// A press of a pad button held long enough for the page to see it.
export async function padPress(page, button) {
  await page.evaluate((b) => window.testPad.set(b, true), button);
  await new Promise((done) => setTimeout(done, 150));
  await page.evaluate((b) => window.testPad.set(b, false), button);
  await new Promise((done) => setTimeout(done, 150));
}

// Fingers on the screen through chromium's touch input: each call gives
// the points touching it now, by id, and the browser sends the events of
// the fingers that came, moved or went since the last.
export class Fingers {
  constructor(session) {
    this.session = session;
    this.points = new Map();
  }
  async set(id, point) {
    const type = this.points.size === 0 ? 'touchStart' : 'touchMove';
    this.points.set(id, point);
    await this.send(type);
  }
  async lift(id) {
    this.points.delete(id);
    await this.send(this.points.size === 0 ? 'touchEnd' : 'touchMove');
  }
  async tap(point) {
    await this.set(9, point);
    await new Promise((done) => setTimeout(done, 40));
    await this.lift(9);
    await new Promise((done) => setTimeout(done, 160));
  }
  send(type) {
    const touchPoints = [...this.points].map(([id, { x, y }]) => ({ id, x, y }));
    return this.session.send('Input.dispatchTouchEvent', { type, touchPoints });
  }
}

// Starts chromium and serves the site before a file's tests, and stops both
// after them. Tests made with the returned `test(name, options, body)` get
// the browser and the server (`body({ browser, server })`), or are skipped,
// saying why, when chromium cannot run.
export function browserSuite() {
  const suite = { browser: null, server: null, skip: null };
  before(async () => {
    const started = await startBrowser();
    if (started.skip) {
      suite.skip = started.skip;
      return;
    }
    suite.started = started;
    suite.browser = started.browser;
    suite.server = await serveSite();
  });
  after(async () => {
    if (suite.started) await suite.started.close();
    if (suite.server) await suite.server.close();
  });
  return (name, options, body) =>
    test(name, options, async (t) => {
      if (suite.skip) {
        t.skip(suite.skip);
        return;
      }
      await body(suite);
    });
}
