// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The link that shows a record of a session (beluna --record FILE) in the
// page: the site's address with watch=1, the record's start time (from its
// first line, "# replay: ... --start HH:MM:SS") and its script, without its
// comment lines, URL-encoded. Up to kServerLimit characters the link is a
// query (?...); a longer one carries the same after a '#', which never
// reaches the server; past kBrowserLimit no browser opens it.
//
// The record is read as a script is: a plain file (a pipe or a device is
// refused without waiting for it) of at most 8 MiB, and in UTF-8, since the
// link carries its characters (bytes that are no UTF-8 would reach the page
// as other ones).
//
//   node scripts/web_link.mjs RECORD [SITE]     (default http://127.0.0.1:8080/)
import { closeSync, constants, fstatSync, openSync, readSync } from 'node:fs';
import { fileURLToPath } from 'node:url';

// The request line every server should take (RFC 9110 asks for 8000 octets).
export const kServerLimit = 8000;
// Chromium's longest address.
export const kBrowserLimit = 2 * 1024 * 1024;

// The most bytes of a record, as of any script the program reads.
export const kMostRecordBytes = 8 << 20;

// The text of the record at `path`; throws an Error that says why there is
// none.
export function readRecord(path) {
  const cannot = (reason) => new Error(`cannot read the record ${path}: ${reason}`);
  let fd;
  try {
    fd = openSync(path, constants.O_RDONLY | constants.O_NONBLOCK);
  } catch (error) {
    throw cannot(error.code === 'ENOENT' ? 'no such file' : error.message);
  }
  try {
    const status = fstatSync(fd);
    if (!status.isFile()) throw cannot('it is not a plain file');
    const { size } = status;
    if (size > kMostRecordBytes) throw cannot(`it is larger than ${kMostRecordBytes >> 20} MiB`);
    const bytes = Buffer.alloc(size);
    let got = 0;
    for (let count; got < size && (count = readSync(fd, bytes, got, size - got, got)) > 0;) got += count;
    try {
      return new TextDecoder('utf-8', { fatal: true }).decode(bytes.subarray(0, got));
    } catch {
      throw cannot('it is not UTF-8 text');
    }
  } finally {
    closeSync(fd);
  }
}

// { link, hash: whether it carries the script after a '#' }.
export function linkFor(record, site = 'http://127.0.0.1:8080/') {
  const start = /--start[ =](\d\d:\d\d:\d\d)/.exec(record.split('\n', 1)[0]);
  const script = record.split('\n').filter((line) => line.trim() !== '' && !line.trim().startsWith('#'));
  const params = new URLSearchParams({ watch: '1' });
  if (start) params.set('start', start[1]);
  params.set('script', script.join('\n') + '\n');
  const page = new URL(site);
  page.search = '';
  page.hash = '';
  const query = `${page}?${params}`;
  return query.length <= kServerLimit ? { link: query, hash: false } : { link: `${page}#${params}`, hash: true };
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [recordPath, site] = process.argv.slice(2);
  if (!recordPath) {
    console.error('usage: node scripts/web_link.mjs RECORD [SITE]');
    process.exit(2);
  }
  let record;
  try {
    record = readRecord(recordPath);
  } catch (error) {
    console.error(`web: ${error.message}`);
    process.exit(2);
  }
  const { link, hash } = linkFor(record, site);
  if (link.length > kBrowserLimit) {
    console.error(`web: the link would be ${link.length} characters, more than browsers open ` +
                  `(${kBrowserLimit}); replay the record with beluna --headless instead`);
    process.exit(1);
  }
  if (hash) {
    console.error(`web: the link is ${link.length} characters, more than servers take (${kServerLimit}): ` +
                  'the script follows a # and never reaches the server');
  }
  console.log(link);
}
