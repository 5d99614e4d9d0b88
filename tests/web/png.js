// The colours of a replay tool's PNG (8-bit, palette), to compare what a page
// shows with the picture the native replay made of the same pass.
'use strict';

const fs = require('node:fs');
const zlib = require('node:zlib');

function paeth(a, b, c) {
  const p = a + b - c;
  const pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
  return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// { width, height, pixels: [0xRRGGBB, ...] }
function readPng(file) {
  const bytes = fs.readFileSync(file);
  let width = 0, height = 0, palette = null;
  const packed = [];
  for (let at = 8; at < bytes.length;) {
    const length = bytes.readUInt32BE(at);
    const type = bytes.toString('latin1', at + 4, at + 8);
    const body = bytes.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      if (body[8] !== 8 || body[9] !== 3 || body[12] !== 0) {
        throw new Error(`${file}: not an 8-bit palette picture without interlace`);
      }
    } else if (type === 'PLTE') {
      palette = [];
      for (let i = 0; i + 2 < length; i += 3) {
        palette.push((body[i] << 16) | (body[i + 1] << 8) | body[i + 2]);
      }
    } else if (type === 'IDAT') {
      packed.push(body);
    }
    at += 12 + length;
  }
  const data = zlib.inflateSync(Buffer.concat(packed));
  const rows = Buffer.alloc(width * height);
  for (let y = 0; y < height; ++y) {
    const filter = data[y * (width + 1)];
    const line = data.subarray(y * (width + 1) + 1, (y + 1) * (width + 1));
    for (let x = 0; x < width; ++x) {
      const left = x > 0 ? rows[y * width + x - 1] : 0;
      const up = y > 0 ? rows[(y - 1) * width + x] : 0;
      const corner = x > 0 && y > 0 ? rows[(y - 1) * width + x - 1] : 0;
      const predicted = [0, left, up, (left + up) >> 1, paeth(left, up, corner)][filter];
      rows[y * width + x] = (line[x] + predicted) & 0xff;
    }
  }
  return { width, height, pixels: Array.from(rows, (index) => palette[index]) };
}

module.exports = { readPng };
