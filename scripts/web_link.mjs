// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The link that shows a record of a session (beluna --record FILE) in the
// page: the site's address with watch=1, the start time (--start, else the
// record's first line, "# replay: ... --start HH:MM:SS") and its script,
// without its comment lines, URL-encoded. A script that names no start time
// is refused without --start: the game would go elsewhere from another. Up to kServerLimit characters the link is a
// query (?...); a longer one carries the same after a '#', which never
// reaches the server; past kBrowserLimit no browser opens it.
//
// The record is read as a script is: a plain file (a pipe or a device is
// refused without waiting for it) of at most 8 MiB, and in UTF-8, since the
// link carries its characters (bytes that are no UTF-8 would reach the page
// as other ones).
//
//   node scripts/web_link.mjs RECORD [SITE] [--start HH:MM:SS]
//                                     (SITE default http://127.0.0.1:8080/)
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

const kTimeOfDay = /^([01]\d|2[0-3]):[0-5]\d:[0-5]\d$/;

// The start time a record's first line names, or null.
export function recordStart(record) {
  const found = /^# replay: .*--start[ =](\d\d:\d\d:\d\d)(\s|$)/.exec(record.split('\n', 1)[0]);
  return found && kTimeOfDay.test(found[1]) ? found[1] : null;
}

// { link, hash: whether it carries the script after a '#' }: the record
// watched from `start` (HH:MM:SS), else from the start its first line
// names. Throws an Error that says what is wrong when there is none, the
// start is no time of day or the site no address.
export function linkFor(record, site = 'http://127.0.0.1:8080/', start = null) {
  if (start !== null && !kTimeOfDay.test(start)) {
    throw new Error(`--start ${start} is no time of day (HH:MM:SS, 00:00:00 to 23:59:59)`);
  }
  const from = start ?? recordStart(record);
  if (from === null) {
    throw new Error("the record names no start time (no first line '# replay: ... --start HH:MM:SS'): " +
                    'give the one it was played from with --start HH:MM:SS');
  }
  const script = record.split('\n').filter((line) => line.trim() !== '' && !line.trim().startsWith('#'));
  const params = new URLSearchParams({ watch: '1', start: from });
  params.set('script', script.join('\n') + '\n');
  let page;
  try {
    page = new URL(site);
  } catch {
    throw new Error(`the site ${site} is no address (such as http://127.0.0.1:8080/)`);
  }
  page.search = '';
  page.hash = '';
  const query = `${page}?${params}`;
  return query.length <= kServerLimit ? { link: query, hash: false } : { link: `${page}#${params}`, hash: true };
}

// RECORD, SITE and the --start value of the command line; throws an Error
// that says what is wrong with it.
function commandLine(args) {
  const words = [];
  let start = null;
  for (let i = 0; i < args.length; ++i) {
    if (args[i] === '--start') {
      if (i + 1 === args.length) throw new Error('--start wants a time of day (--start HH:MM:SS)');
      start = args[++i];
    } else if (args[i].startsWith('--start=')) {
      start = args[i].slice('--start='.length);
    } else if (args[i].startsWith('--')) {
      throw new Error(`unknown option '${args[i]}'`);
    } else {
      words.push(args[i]);
    }
  }
  if (words.length < 1 || words.length > 2) throw new Error('it wants a record and at most a site');
  return { recordPath: words[0], site: words[1], start };
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const usage = 'usage: scripts/web.sh --link RECORD [SITE] [--start HH:MM:SS]';
  let made;
  try {
    const { recordPath, site, start } = commandLine(process.argv.slice(2));
    made = linkFor(readRecord(recordPath), site, start);
  } catch (error) {
    console.error(`web: ${error.message}${/^(unknown|it wants|--start wants)/.test(error.message) ? ` (${usage})` : ''}`);
    process.exit(2);
  }
  const { link, hash } = made;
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
