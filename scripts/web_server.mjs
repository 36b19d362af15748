// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// A static server for the page's site on 127.0.0.1, as a plain web server
// serves it: gzip-compressed when the browser accepts it, with an ETag made
// from the bytes served (a file rewritten with the same size and time is
// another version all the same, and the gzip-compressed bytes are a tag of
// their own), which lets a browser revalidate what it holds (304, no body).
// It counts the responses and the bytes it sends, so that the benchmark can
// tell what a visit costs, and keeps nothing more per request.
//
//   node scripts/web_server.mjs [DIR] [PORT]     (default build-web/site, 8080)
import { createServer } from 'node:http';
import { createHash } from 'node:crypto';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { gzipSync } from 'node:zlib';
import { fileURLToPath } from 'node:url';

const kTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.png': 'image/png',
  '.webmanifest': 'application/manifest+json',
};

// What a client is told when its request cannot be read: the status line
// and a line of text.
const kClientErrors = {
  HPE_HEADER_OVERFLOW: ['431 Request Header Fields Too Large',
                        'The address is longer than this server takes: a script may follow a # in ' +
                        'place of the ? (index.html#script=...), which no server sees.'],
  default: ['400 Bad Request', 'The request is not one this server reads.'],
};

function answerClientError(error, socket) {
  if (!socket.writable) {
    socket.destroy();
    return;
  }
  const [status, text] = kClientErrors[error.code] || kClientErrors.default;
  socket.end(`HTTP/1.1 ${status}\r\nContent-Type: text/plain\r\nContent-Length: ${text.length + 1}\r\n` +
             `Connection: close\r\n\r\n${text}\n`);
}

// The file of the site that a request's target names, or the status that
// refuses it: 400 for a target that is no path (a broken escape, a NUL
// byte), 403 for one that leads out of the site.
function fileOf(base, target) {
  let path;
  try {
    path = decodeURIComponent(new URL(target, 'http://localhost').pathname);
  } catch {
    return { status: 400 };
  }
  if (!target.startsWith('/') || path.includes('\0')) return { status: 400 };
  const file = normalize(join(base, path.endsWith('/') ? path + 'index.html' : path));
  if (file !== base && !file.startsWith(base + sep)) return { status: 403 };
  return { file };
}

// The strong ETag of `bytes`.
function tagOf(bytes) {
  return `"${createHash('sha256').update(bytes).digest('base64url').slice(0, 27)}"`;
}

// Serves `root` on 127.0.0.1:`port` (0: any free port). Resolves to
// { url, sent, close }: `sent` counts what was sent, { responses, bytes }
// (the bodies' bytes); `close` also ends the connections kept open. A
// request it cannot read or answer gets its status, and the server goes on.
export function startServer(root, port = 0) {
  const base = resolve(root);
  const sent = { responses: 0, bytes: 0 };
  // The site's file -> { tag, packed }: the gzip bytes of its version of
  // that tag, one for each file of the site asked for.
  const packed = new Map();
  const serve = async (request, response) => {
    const { file, status } = fileOf(base, request.url);
    if (status) {
      response.writeHead(status, { 'Content-Type': 'text/plain' }).end(`${status}\n`);
      return;
    }
    let body;
    try {
      if (!(await stat(file)).isFile()) throw new Error('not a file');
      body = await readFile(file);
    } catch {
      response.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found\n');
      return;
    }
    let tag = tagOf(body);
    const headers = {
      'Content-Type': kTypes[extname(file)] || 'application/octet-stream',
      'Cache-Control': 'no-cache',
      Vary: 'Accept-Encoding',
    };
    if (/\bgzip\b/.test(request.headers['accept-encoding'] || '')) {
      if (packed.get(file)?.tag !== tag) packed.set(file, { tag, packed: gzipSync(body, { level: 9 }) });
      body = packed.get(file).packed;
      tag = `${tag.slice(0, -1)}-gzip"`;
      headers['Content-Encoding'] = 'gzip';
    }
    headers.ETag = tag;
    sent.responses += 1;
    if (request.headers['if-none-match'] === tag) {
      response.writeHead(304, headers).end();
      return;
    }
    headers['Content-Length'] = body.length;
    response.writeHead(200, headers);
    response.end(request.method === 'HEAD' ? undefined : body);
    if (request.method !== 'HEAD') sent.bytes += body.length;
  };
  const server = createServer((request, response) => {
    serve(request, response).catch((error) => {
      console.error(`web: ${request.method} ${request.url}: ${error.message}`);
      if (!response.headersSent) response.writeHead(500, { 'Content-Type': 'text/plain' });
      response.end();
    });
  });
  server.on('clientError', answerClientError);
  return new Promise((resolvePromise, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => {
      resolvePromise({
        url: `http://127.0.0.1:${server.address().port}/`,
        sent,
        close: () => new Promise((done) => {
          server.close(done);
          server.closeAllConnections();
        }),
      });
    });
  });
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const root = process.argv[2] || 'build-web/site';
  const port = Number(process.argv[3] || 8080);
  const { url } = await startServer(root, port);
  console.log(`BELUNA is served at ${url} (Ctrl+C stops the server)`);
}
