// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// A static server for the page's site on 127.0.0.1, as a plain web server
// serves it: gzip-compressed when the browser accepts it, with an ETag that
// lets a browser revalidate what it holds (304, no body). It counts the
// bytes it sends so that the benchmark can tell what a visit costs.
//
//   node scripts/web_server.mjs [DIR] [PORT]     (default build-web/site, 8080)
import { createServer } from 'node:http';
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
  return { path, file };
}

// Serves `root` on 127.0.0.1:`port` (0: any free port). Resolves to
// { url, sent, close }: `sent` lists each response, { path, status, bytes }
// (the body's bytes); `close` also ends the connections kept open. A
// request it cannot read or answer gets its status, and the server goes on.
export function startServer(root, port = 0) {
  const base = resolve(root);
  const sent = [];
  const packed = new Map();  // path -> { tag, body }: the gzip bytes of a file's version
  const serve = async (request, response) => {
    const { path, file, status } = fileOf(base, request.url);
    if (status) {
      response.writeHead(status, { 'Content-Type': 'text/plain' }).end(`${status}\n`);
      return;
    }
    let body, tag;
    try {
      const { size, mtimeMs } = await stat(file);
      tag = `"${size.toString(16)}-${Math.floor(mtimeMs).toString(16)}"`;
      body = await readFile(file);
    } catch {
      response.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found\n');
      return;
    }
    const headers = {
      'Content-Type': kTypes[extname(file)] || 'application/octet-stream',
      'Cache-Control': 'no-cache',
      ETag: tag,
    };
    if (request.headers['if-none-match'] === tag) {
      response.writeHead(304, headers).end();
      sent.push({ path, status: 304, bytes: 0 });
      return;
    }
    if (/\bgzip\b/.test(request.headers['accept-encoding'] || '')) {
      if (packed.get(file)?.tag !== tag) packed.set(file, { tag, body: gzipSync(body, { level: 9 }) });
      body = packed.get(file).body;
      headers['Content-Encoding'] = 'gzip';
    }
    headers['Content-Length'] = body.length;
    response.writeHead(200, headers);
    response.end(request.method === 'HEAD' ? undefined : body);
    sent.push({ path, status: 200, bytes: body.length });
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
