// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The player's games the page keeps in the browser's local storage, as the
// window keeps them in its state folder: the best times' text
// (beluna.best, the program reads and writes it) and the records of the
// sessions (beluna.record.NAME, each a record's text, named by the local
// time the session began), listed newest first in beluna.records. It keeps
// the newest kKeptRecent sessions and every one that holds a best time, and
// removes the others as a session is kept. A record is kept up to
// kRecordLimit characters, so the records never take more than
// (kKeptRecent + 20 bests) x kRecordLimit characters (2.5 Mi, well within
// what a browser gives a site); at its bound a session is no longer kept
// (its record stays as it stood) and plays on.
const kBestKey = 'beluna.best';
const kListKey = 'beluna.records';
const kRecordKey = 'beluna.record.';
export const kKeptRecent = 20;
export const kRecordLimit = 64 * 1024;
// The most of the best times' text: a page of text, as the window's file.
const kBestLimit = 64 * 1024;
const kName = /^session-\d{8}-\d{6}(-\d{1,2})?\.txt$/;

function read(key) {
  try {
    return localStorage.getItem(key);
  } catch {
    return null;
  }
}

// False when the browser refused it (full, or storage off).
function write(key, value) {
  try {
    localStorage.setItem(key, value);
    return true;
  } catch {
    return false;
  }
}

function readList() {
  try {
    const list = JSON.parse(read(kListKey) || '[]');
    return Array.isArray(list) ? list.filter((name) => typeof name === 'string' && kName.test(name)) : [];
  } catch {
    return [];
  }
}

const two = (n) => String(n).padStart(2, '0');

export class KeptGames {
  constructor() {
    this.list = readList();
  }

  best() {
    const text = read(kBestKey) || '';
    return text.length <= kBestLimit ? text : '';
  }

  saveBest(text) {
    if (text.length <= kBestLimit) write(kBestKey, text);
  }

  has(name) {
    return this.list.includes(name);
  }

  // The record's text, or null when it is not kept.
  text(name) {
    return this.has(name) ? read(kRecordKey + name) : null;
  }

  // A name for a session begun at `date`, not taken by a kept one.
  newName(date) {
    const stamp = `${date.getFullYear()}${two(date.getMonth() + 1)}${two(date.getDate())}-` +
                  `${two(date.getHours())}${two(date.getMinutes())}${two(date.getSeconds())}`;
    for (let n = 1; n < 100; ++n) {
      const name = `session-${stamp}${n > 1 ? `-${n}` : ''}.txt`;
      if (!this.has(name)) return name;
    }
    return '';
  }

  // Keeps the session `name` as `text`; false when it is past the bound or
  // the browser refused it.
  keep(name, text) {
    if (text.length > kRecordLimit) return false;
    if (!this.has(name)) {
      this.list = readList();  // another tab's sessions too
      this.list.unshift(name);
    }
    if (!write(kRecordKey + name, text) || !write(kListKey, JSON.stringify(this.list))) {
      this.forget(name);
      return false;
    }
    this.prune(name);
    return true;
  }

  forget(name) {
    try {
      localStorage.removeItem(kRecordKey + name);
    } catch {
      // storage off: nothing was kept
    }
    this.list = this.list.filter((kept) => kept !== name);
    write(kListKey, JSON.stringify(this.list));
  }

  // Past the newest kKeptRecent, only the sessions that hold a best stay;
  // `current` always does.
  prune(current) {
    const bests = new Set([...this.best().matchAll(/(?:^|\s)record=(\S+)/gm)].map((m) => m[1]));
    const gone = this.list.filter((name, at) => at >= kKeptRecent && name !== current && !bests.has(name));
    for (const name of gone) this.forget(name);
  }
}
