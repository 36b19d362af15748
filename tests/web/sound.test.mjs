// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The page's sound against the stream a headless run writes with --audio:
// a watched run's buffers, read from window.belunaSound, hold every sample
// that sounds, and each starts on the audio clock where the stream has it,
// the silent ticks the page leaves out between cues included.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';

import { browserSuite, runNative } from './browser.mjs';
import { linkFor } from '../../scripts/web_link.mjs';

// The menu's wand moved up and down: one cue a move, with one, two and
// three silent ticks between them, two moves in one tick (the second cue
// queued behind the first), and a long silence before the last.
const kScript = `# replay: beluna --headless --script FILE --start 12:00:00
1 key space
6 key down
9 key down
12 key up
14 key up
18 key down
21 key up
21 key down
25 key up
45 key down
60 quit
`;
const kSampleRate = 48000;
const kTickSamples = (kSampleRate * 65536) / 1193182;

const browserTest = browserSuite();

// The samples of a 16-bit mono WAV file.
function wavSamples(path) {
  const bytes = readFileSync(path);
  for (let at = 12; at + 8 <= bytes.length;) {
    const size = bytes.readUInt32LE(at + 4);
    if (bytes.toString('latin1', at, at + 4) === 'data') {
      return new Int16Array(bytes.buffer.slice(bytes.byteOffset + at + 8, bytes.byteOffset + at + 8 + size));
    }
    at += 8 + size + (size & 1);
  }
  throw new Error(`${path}: no data chunk`);
}

browserTest('each sound buffer starts where the headless stream has it, the silent ticks left out included',
            { timeout: 120000 }, async ({ browser, server }) => {
  const native = runNative(kScript, ['--start', '12:00:00', '--audio', 'sound.wav']);
  let stream;
  try {
    assert.equal(native.status, 0, native.stderr);
    stream = wavSamples(join(native.dir, 'sound.wav'));
  } finally {
    native.cleanup();
  }
  const page = await browser.newPage();
  await page.goto(linkFor(kScript, server.url).link);
  await page.waitForFunction(() => document.getElementById('beluna-result').textContent !== '',
                             { timeout: 60000, polling: 100 });
  const schedule = await page.evaluate(() => window.belunaSound.slice());
  await page.close();

  // Every sample that sounds is in a buffer, and buffers follow each other
  // in the stream's order without overlapping.
  assert.ok(schedule.length > 0, 'no sound was queued');
  let sent = 0;
  for (let i = 0; i < schedule.length; ++i) {
    const { at, count } = schedule[i];
    if (i > 0) assert.ok(at >= schedule[i - 1].at + schedule[i - 1].count, `buffer ${i} overlaps the one before`);
    const from = i === 0 ? 0 : schedule[i - 1].at + schedule[i - 1].count;
    const left = stream.subarray(from, at).findIndex((s) => s !== 0);
    assert.equal(left, -1, `a sounding sample at ${from + left} was left out`);
    sent = at + count;
  }
  assert.ok(stream.subarray(sent).every((s) => s === 0), 'the stream sounds after the last buffer');

  // Between buffers up to a few ticks apart, the audio clock's distance is
  // the stream's, within a millisecond.
  const gaps = { one: 0, more: 0 };
  for (let i = 1; i < schedule.length; ++i) {
    const [a, b] = [schedule[i - 1], schedule[i]];
    const silent = (b.at - (a.at + a.count)) / kTickSamples;
    if (silent > 4) continue;
    if (silent > 0.5) gaps[silent < 1.5 ? 'one' : 'more'] += 1;
    const apart = (b.when - a.when) * 1000;
    const want = ((b.at - a.at) / kSampleRate) * 1000;
    assert.ok(Math.abs(apart - want) < 1, `buffer ${i} starts ${apart.toFixed(1)} ms after the one before, ` +
              `the stream ${want.toFixed(1)} ms (${silent.toFixed(2)} silent ticks between)`);
  }
  assert.ok(gaps.one >= 2 && gaps.more >= 1, `the silent spans between cues: ${JSON.stringify(gaps)}`);
});
