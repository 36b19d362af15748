// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The site's server (scripts/web_server.mjs, as scripts/web.sh --serve runs
// it) on requests a browser never sends: each gets its status, and the
// server goes on serving. Its ETags are made from the bytes it serves: a
// file rewritten with the same size and time is another version, plain or
// gzip-compressed; and it counts what it sends without keeping a list.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { mkdirSync, mkdtempSync, rmSync, statSync, utimesSync, writeFileSync } from 'node:fs';
import { request as httpRequest } from 'node:http';
import { connect } from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { gunzipSync } from 'node:zlib';

import { startServer } from '../../scripts/web_server.mjs';

import { root } from './browser.mjs';

let dir, server, port;

before(async () => {
  dir = mkdtempSync(join(tmpdir(), 'beluna-served-'));
  mkdirSync(join(dir, 'site', 'folder'), { recursive: true });
  writeFileSync(join(dir, 'site', 'index.html'), '<!doctype html><title>page</title>\n');
  writeFileSync(join(dir, 'secret.txt'), 'not the site\'s\n');
  server = spawn('node', [join(root, 'scripts', 'web_server.mjs'), join(dir, 'site'), '0'],
                 { stdio: ['ignore', 'pipe', 'inherit'] });
  port = await new Promise((resolve, reject) => {
    server.stdout.on('data', (text) => {
      const served = /127\.0\.0\.1:(\d+)/.exec(String(text));
      if (served) resolve(Number(served[1]));
    });
    server.on('exit', (code) => reject(new Error(`the server ended with ${code}`)));
  });
});

after(() => {
  server.kill();
  rmSync(dir, { recursive: true, force: true });
});

// Sends `text` as it stands; resolves to { status, body } of the answer
// (status 0: the connection closed with no answer).
function ask(text) {
  return new Promise((resolve, reject) => {
    const socket = connect(port, '127.0.0.1', () => socket.write(text));
    let answer = '';
    socket.on('data', (bytes) => { answer += bytes; });
    socket.on('error', reject);
    socket.on('close', () => {
      const status = /^HTTP\/1\.1 (\d+)/.exec(answer);
      resolve({ status: status ? Number(status[1]) : 0, body: answer.split('\r\n\r\n').slice(1).join('') });
    });
  });
}
const get = (target) => `GET ${target} HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n`;
// A replay's address with a script of 22 KiB, more than the 16 KiB of
// header the server takes.
const kLongAddress = get(`/?script=${'1%20key%20left%0A'.repeat(1500)}`);

test('each request gets its status, and the server goes on serving', async () => {
  const kCases = [
    ['the page', get('/'), 200],
    ['the page by name', get('/index.html'), 200],
    ['a missing file', get('/missing.js'), 404],
    ['a folder', get('/folder'), 404],
    ['a broken percent escape', get('/%E0%A4%A'), 400],
    ['an escape that is no UTF-8', get('/%FF.html'), 400],
    ['a NUL byte', get('/index.html%00.png'), 400],
    ['a way out of the site, escaped', get('/..%2Fsecret.txt'), 403],
    ['a way out of the site', get('/../secret.txt'), 404],
    ['a target that is not a path', get('*'), 400],
    ['not HTTP at all', 'HELLO\r\n\r\n', 400],
    ['an address longer than the server takes', kLongAddress, 431],
  ];
  for (const [what, request, status] of kCases) {
    const answer = await ask(request);
    assert.equal(answer.status, status, what);
    assert.equal((await ask(get('/'))).status, 200, `the server still serves after ${what}`);
  }
});

test('a script too long for the server is told to go after a #', async () => {
  const { status, body } = await ask(kLongAddress);
  assert.equal(status, 431);
  assert.match(body, /#script=/);
});

// GETs `path` from `url`; resolves to { status, tag, body } (the body
// decoded from gzip when it came so).
function fetchFrom(url, path, headers) {
  return new Promise((resolve, reject) => {
    httpRequest(new URL(path, url), { headers }, (response) => {
      const parts = [];
      response.on('data', (part) => parts.push(part));
      response.on('end', () => {
        const bytes = Buffer.concat(parts);
        const gzip = response.headers['content-encoding'] === 'gzip' && bytes.length > 0;
        resolve({ status: response.statusCode, tag: response.headers.etag,
                  body: String(gzip ? gunzipSync(bytes) : bytes) });
      });
    }).on('error', reject).end();
  });
}

test('a file rewritten with the same size and time is a new version, plain and gzip-compressed', async () => {
  const site = mkdtempSync(join(tmpdir(), 'beluna-tags-'));
  const file = join(site, 'page.css');
  writeFileSync(file, 'body { color: red; }\n');
  const { atime, mtime } = statSync(file);
  const served = await startServer(site);
  try {
    const kEncodings = [['plain', {}], ['gzip', { 'Accept-Encoding': 'gzip' }]];
    const first = {};
    for (const [name, headers] of kEncodings) {
      first[name] = await fetchFrom(served.url, 'page.css', headers);
      assert.equal(first[name].body, 'body { color: red; }\n', name);
      const again = await fetchFrom(served.url, 'page.css', { ...headers, 'If-None-Match': first[name].tag });
      assert.equal(again.status, 304, `${name}: the same version again`);
    }
    assert.notEqual(first.plain.tag, first.gzip.tag, 'the two encodings are two tags');
    writeFileSync(file, 'body { color: tan; }\n');
    utimesSync(file, atime, mtime);
    for (const [name, headers] of kEncodings) {
      const rewritten = await fetchFrom(served.url, 'page.css', { ...headers, 'If-None-Match': first[name].tag });
      assert.equal(rewritten.status, 200, `${name}: the rewritten file`);
      assert.equal(rewritten.body, 'body { color: tan; }\n', name);
      assert.notEqual(rewritten.tag, first[name].tag, name);
    }
    // Six responses with a body, two without; the plain bodies' bytes and the
    // gzip ones'.
    assert.equal(served.sent.responses, 6);
    assert.deepEqual(Object.keys(served.sent).sort(), ['bytes', 'responses']);
  } finally {
    await served.close();
    rmSync(site, { recursive: true, force: true });
  }
});
