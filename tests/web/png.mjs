// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Reads the game's shots: 8-bit indexed PNG files, their pixel indices and
// their palette (PLTE) as the files hold them.
import { readFileSync } from 'node:fs';
import { inflateSync } from 'node:zlib';

const kSignature = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);

// Undoes the row filters of one scanline of 1-byte pixels in place.
function unfilter(type, row, previous) {
  for (let x = 0; x < row.length; ++x) {
    const left = x > 0 ? row[x - 1] : 0;
    const up = previous ? previous[x] : 0;
    const upLeft = previous && x > 0 ? previous[x - 1] : 0;
    let add = 0;
    if (type === 1) add = left;
    else if (type === 2) add = up;
    else if (type === 3) add = (left + up) >> 1;
    else if (type === 4) {
      const p = left + up - upLeft;
      const pa = Math.abs(p - left), pb = Math.abs(p - up), pc = Math.abs(p - upLeft);
      add = pa <= pb && pa <= pc ? left : pb <= pc ? up : upLeft;
    } else if (type !== 0) throw new Error(`unknown PNG filter ${type}`);
    row[x] = (row[x] + add) & 0xff;
  }
}

// { width, height, pixels: Uint8Array of indices, palette: Uint8Array RGB }
export function readIndexedPng(path) {
  const file = readFileSync(path);
  if (!file.subarray(0, 8).equals(kSignature)) throw new Error(`${path} is not a PNG file`);
  let width = 0, height = 0, palette = null;
  const data = [];
  for (let at = 8; at + 8 <= file.length;) {
    const length = file.readUInt32BE(at);
    const type = file.toString('latin1', at + 4, at + 8);
    const body = file.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      if (body[8] !== 8 || body[9] !== 3 || body[12] !== 0) {
        throw new Error(`${path} is not an 8-bit indexed, non-interlaced PNG`);
      }
    } else if (type === 'PLTE') {
      palette = new Uint8Array(body);
    } else if (type === 'IDAT') {
      data.push(body);
    }
    at += 12 + length;
  }
  const raw = inflateSync(Buffer.concat(data));
  const pixels = new Uint8Array(width * height);
  let previous = null;
  for (let y = 0; y < height; ++y) {
    const row = new Uint8Array(raw.subarray(y * (width + 1) + 1, (y + 1) * (width + 1)));
    unfilter(raw[y * (width + 1)], row, previous);
    pixels.set(row, y * width);
    previous = row;
  }
  return { width, height, pixels, palette };
}
