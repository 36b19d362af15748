// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// scripts/web_link.mjs on what it may be given as the record: a pipe and a
// device are refused at once (a read would wait for ever, or never end), so
// are a folder, a missing file and bytes that are no UTF-8 (the link would
// carry other characters); a record gives its link.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { test } from 'node:test';

import { root } from './browser.mjs';

test('each record given gives its link or is refused at once, saying why', () => {
  const dir = mkdtempSync(join(tmpdir(), 'beluna-link-'));
  try {
    writeFileSync(join(dir, 'run.rec'), '# replay: beluna --headless --start 08:30:00 --script run.rec\n1 key space\n');
    writeFileSync(join(dir, 'latin1.rec'), Buffer.from('1 shot caf\xe9.png\n', 'latin1'));
    mkdirSync(join(dir, 'folder'));
    assert.equal(spawnSync('mkfifo', [join(dir, 'pipe')]).status, 0);
    const kCases = [
      ['a record', join(dir, 'run.rec'), 0, /^$/],
      ['a pipe', join(dir, 'pipe'), 2, /: it is not a plain file$/],
      ['a device without an end', '/dev/zero', 2, /^web: cannot read the record \/dev\/zero: it is not a plain file$/],
      ['a folder', join(dir, 'folder'), 2, /: it is not a plain file$/],
      ['a missing file', join(dir, 'missing.rec'), 2, /: no such file$/],
      ['bytes that are no UTF-8', join(dir, 'latin1.rec'), 2, /: it is not UTF-8 text$/],
    ];
    for (const [what, path, status, told] of kCases) {
      const run = spawnSync('node', [join(root, 'scripts', 'web_link.mjs'), path], { encoding: 'utf8', timeout: 10000 });
      assert.equal(run.status, status, `${what}: ${run.stderr}`);
      assert.match(run.stderr.trim(), told, what);
      if (status === 0) assert.match(run.stdout, /^http:\/\/127\.0\.0\.1:8080\/\?watch=1&start=08%3A30%3A00&script=1\+key\+space%0A\n$/);
    }
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
});
