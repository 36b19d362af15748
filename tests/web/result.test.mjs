// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// A page replay's result on the scripts and addresses that try its edges:
// the native program's exit status and shots whatever the shots' names or
// the bytes of the script, a script past the server's limit after a '#',
// the options' values whole, and the shots a page keeps bounded.
import assert from 'node:assert/strict';

import { assertNativeResult, browserSuite, replayAddress, replayInPage, runNative } from './browser.mjs';

const browserTest = browserSuite();

// The menu, after the intro.
const kMenu = '1 key space\n';
// 1,500 steps of the wand, 19 KiB: past the 16 KiB the server takes in a
// request's address.
const kLongScript = `${kMenu}${Array.from({ length: 1500 }, (_, i) => `${i + 3} key ${i % 2 ? 'up' : 'down'}`).join('\n')}
1504 shot long.png
1505 quit
`;

browserTest('the page ends as the native program does, shot for shot', { timeout: 300000 },
            async ({ browser, server }) => {
  const kScripts = [
    ['shots named as the properties every object has',
     `${kMenu}3 shot __proto__\n4 shot constructor\n5 shot toString\n6 shot hasOwnProperty\n7 shot menu.png\n8 quit\n`],
    ['a name taken again keeps the last shot', `${kMenu}3 shot menu.png\n4 key down\n6 shot menu.png\n7 quit\n`],
    ['a name cut at a NUL byte', `${kMenu}3 shot menu\0.png\n4 quit\n`],
    ['a name that begins with a NUL byte', `${kMenu}3 shot \0menu.png\n4 quit\n`],
    ['a NUL byte in a command', `${kMenu}3 shot menu.png\n4 qu\0it\n`],
    ['a NUL byte on a line of its own', `${kMenu}\0\n3 quit\n`],
    ['a script longer than a server takes', kLongScript],
  ];
  const failures = [];
  for (const [what, script] of kScripts) {
    const native = runNative(script);
    try {
      const { result } = await replayInPage(browser, replayAddress(server.url, script, {}, '#'), 60000);
      assertNativeResult(result, native);
    } catch (error) {
      failures.push(`${what}: ${error.message}`);
    } finally {
      native.cleanup();
    }
  }
  assert.deepEqual(failures, []);
});

browserTest('an option\'s value is taken whole, a NUL byte and all', { timeout: 60000 }, async ({ browser, server }) => {
  for (const [name, value] of [['start', '12:00:00\0'], ['max-ticks', '50\x0000']]) {
    const address = replayAddress(server.url, `${kMenu}3 quit\n`, { [name]: value });
    const { result, log } = await replayInPage(browser, address, 30000);
    assert.deepEqual(result, { exit: 2, shots: {} }, name);
    assert.match(log, new RegExp(`--${name} wants`), name);
  }
});

browserTest('a page keeps 256 shots and refuses one more; a name taken again is no more', { timeout: 120000 },
            async ({ browser, server }) => {
  const shots = (count, name) => `${kMenu}${Array.from({ length: count }, (_, i) => `${i + 3} shot ${name(i)}\n`).join('')}` +
                                 `${count + 3} quit\n`;
  const many = await replayInPage(browser, replayAddress(server.url, shots(5000, (i) => `s${i}.png`), {}, '#'), 60000);
  assert.equal(many.result.exit, 2);
  assert.equal(Object.keys(many.result.shots).length, 256);
  assert.ok('s255.png' in many.result.shots && !('s256.png' in many.result.shots));
  assert.match(many.log, /cannot keep shot s256\.png: the page keeps at most 256 shots/);

  const again = await replayInPage(browser, replayAddress(server.url, shots(5000, () => 'same.png'), {}, '#'), 60000);
  assert.equal(again.result.exit, 0);
  assert.deepEqual(Object.keys(again.result.shots), ['same.png']);
});

browserTest('a new script after the # is a new replay', { timeout: 60000 }, async ({ browser, server }) => {
  const page = await browser.newPage();
  const result = async () => {
    await page.waitForFunction(() => document.getElementById('beluna-result').textContent !== '', { timeout: 20000 });
    return JSON.parse(await page.$eval('#beluna-result', (e) => e.textContent));
  };
  await page.goto(replayAddress(server.url, `${kMenu}3 shot first.png\n4 quit\n`, {}, '#'));
  assert.deepEqual(Object.keys((await result()).shots), ['first.png']);
  await page.evaluate((hash) => { location.hash = hash; },
                      new URLSearchParams({ script: `${kMenu}3 shot second.png\n4 quit\n` }).toString());
  await page.waitForFunction(() => !document.getElementById('beluna-result').textContent.includes('first.png'),
                             { timeout: 20000 });
  assert.deepEqual(Object.keys((await result()).shots), ['second.png']);
  await page.close();
});
