// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// A site whose program does not load: each of its three files missing or
// not what the page expects, in a build that lists them so or caught half
// deployed (a file that is not the one the build's worker lists), and the
// page says which one failed and how, in live play and in a replay (whose
// result is then status 1).
import assert from 'node:assert/strict';
import { appendFileSync, cpSync, mkdtempSync, readFileSync, rmSync, truncateSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { startServer } from '../../scripts/web_server.mjs';
import { browserSuite, replayAddress, site, writeWorker } from './browser.mjs';

const browserTest = browserSuite();

// A server's page in place of a file, as some hosts answer for one missing.
const kServerPage = '<!doctype html><title>Not here</title>\n';
// A program of another build: a module that asks for an import beluna.js
// does not give (env.gone, a function).
const kOtherProgram = Buffer.from([0x00, 0x61, 0x73, 0x6d, 0x01, 0x00, 0x00, 0x00,
                                   0x01, 0x04, 0x01, 0x60, 0x00, 0x00,
                                   0x02, 0x0c, 0x01, 0x03, 0x65, 0x6e, 0x76, 0x04, 0x67, 0x6f, 0x6e, 0x65, 0x00, 0x00]);
// A file changed in place, its size kept.
function flipLastByte(file) {
  const bytes = readFileSync(file);
  bytes[bytes.length - 1] ^= 1;
  writeFileSync(file, bytes);
}

browserTest('a program that does not load is named on the page', { timeout: 120000 }, async ({ browser }) => {
  const kCases = [
    ['beluna.js', (file) => rmSync(file), /^beluna\.js: HTTP 404$/],
    ['beluna.js', (file) => writeFileSync(file, kServerPage), /^beluna\.js: not the page's program/],
    ['beluna.wasm', (file) => rmSync(file), /^beluna\.wasm: HTTP 404$/],
    ['beluna.wasm', (file) => writeFileSync(file, kServerPage), /^beluna\.wasm: .*magic/],
    ['beluna.data', (file) => rmSync(file), /^beluna\.data: HTTP 404$/],
    ['beluna.data', (file) => writeFileSync(file, kServerPage), /^beluna\.data: 39 bytes, not the \d+ bytes/],
    ['beluna.data', (file) => truncateSync(file, 4096), /^beluna\.data: 4096 bytes, not the \d+ bytes/],
    ['beluna.wasm', (file) => writeFileSync(file, kOtherProgram), /^beluna\.wasm: not the program beluna\.js was built for/],
    // Half deployed: the worker lists the files of another build.
    ['beluna.data', flipLastByte, /^beluna\.data: not the file of this build/, 'half'],
    ['beluna.wasm', flipLastByte, /^beluna\.wasm: not the file of this build/, 'half'],
    ['beluna.js', (file) => appendFileSync(file, '// another build\n'), /^beluna\.js: not the file of this build/, 'half'],
  ];
  const failures = [];
  for (const [name, spoil, told, deployed = 'whole'] of kCases) {
    const dir = mkdtempSync(join(tmpdir(), 'beluna-spoilt-'));
    cpSync(site, dir, { recursive: true });
    spoil(join(dir, name));
    if (deployed === 'whole') writeWorker(dir);
    const server = await startServer(dir);
    const page = await browser.newPage();
    try {
      for (const address of [server.url, replayAddress(server.url, '1 quit\n')]) {
        await page.goto(address);
        await page.waitForSelector('#ended:not([hidden])', { timeout: 10000 });
        const shown = await page.evaluate(() => ({
          text: document.getElementById('ended-text').textContent,
          log: document.getElementById('ended-log').textContent,
          result: document.getElementById('beluna-result').textContent,
        }));
        assert.equal(shown.text, 'BELUNA could not be loaded.');
        assert.match(shown.log, told);
        assert.equal(shown.result, address === server.url ? '' : '{"exit":1,"shots":{}}');
      }
    } catch (error) {
      failures.push(`${name} ${told}: ${error.message.split('\n')[0]}`);
    } finally {
      await page.close();
      await server.close();
      rmSync(dir, { recursive: true, force: true });
    }
  }
  assert.deepEqual(failures, []);
});
