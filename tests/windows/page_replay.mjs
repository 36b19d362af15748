// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Replays records in the page (index.html?script=...), each from its first
// line's start and length, and prints the replay suite's hash of each shot
// as shot_hash.mjs does ("NAME HASH" a line, a record's shots after a line
// "# RECORD"). Ends with status 77, saying why, where the page cannot run
// here: no site built (scripts/web.sh), no browser packages
// (tests/web/setup.sh) or no chromium.
//
//   node page_replay.mjs RECORD...
import { createHash } from 'node:crypto';
import { existsSync, readFileSync } from 'node:fs';
import { basename, dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const skip = (reason) => {
  console.log(`skipped: ${reason}`);
  process.exit(77);
};
if (!existsSync(join(here, '../web/node_modules/puppeteer-core'))) {
  skip('the browser tests\' packages are not installed (bash tests/web/setup.sh)');
}
const { decodeShot, replayAddress, replayInPage, serveSite, site, startBrowser } =
  await import('../web/browser.mjs');
if (!existsSync(join(site, 'index.html'))) skip(`no site in ${site} (bash scripts/web.sh builds it)`);

const browser = await startBrowser();
if (browser.skip) skip(browser.skip);
const server = await serveSite();
let status = 0;
try {
  for (const record of process.argv.slice(2)) {
    const text = readFileSync(record, 'utf8');
    const first = text.slice(0, text.indexOf('\n'));
    const start = /--start (\S+)/.exec(first)?.[1];
    const ticks = /--max-ticks *(\d+)/.exec(first)?.[1];
    if (!start || !ticks) throw new Error(`${record}: the first line says no start and length: ${first}`);
    const { result, log } = await replayInPage(browser.browser,
                                               replayAddress(server.url, text, { start, 'max-ticks': ticks }));
    console.log(`# ${basename(record)} ${result.exit}`);
    if (result.exit !== 0) {
      console.log(log);
      status = 1;
    }
    for (const [name, shot] of Object.entries(result.shots).sort()) {
      const { pixels, palette } = decodeShot(shot);
      console.log(`${name} ${createHash('sha256').update(pixels).update(palette).digest('hex')}`);
    }
  }
} finally {
  await server.close();
  await browser.close();
}
process.exit(status);
