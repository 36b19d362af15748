// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Prints the replay suite's hash of each file named, as
// tests/replays/expected.txt lists them ("NAME HASH" a line): for a shot the
// SHA-256 of its pixel indices, then its palette as RGB; for anything else
// the SHA-256 of its bytes.
//
//   node shot_hash.mjs FILE...
import { createHash } from 'node:crypto';
import { readFileSync } from 'node:fs';
import { basename } from 'node:path';

import { readIndexedPng } from '../web/png.mjs';

for (const file of process.argv.slice(2)) {
  const hash = createHash('sha256');
  if (file.endsWith('.png')) {
    const { pixels, palette } = readIndexedPng(file);
    hash.update(pixels);
    hash.update(palette);
  } else {
    hash.update(readFileSync(file));
  }
  console.log(`${basename(file)} ${hash.digest('hex')}`);
}
