// Colours of an uncompressed 8-bit BMP, to compare what a page shows with the
// picture it was drawn from.
'use strict';

const fs = require('node:fs');

function readBmp(file) {
  const b = fs.readFileSync(file);
  if (b.toString('latin1', 0, 2) !== 'BM') throw new Error(`${file}: not a BMP picture`);
  const pixelsAt = b.readUInt32LE(10);
  const headerSize = b.readUInt32LE(14);
  const width = b.readInt32LE(18);
  const rawHeight = b.readInt32LE(22);
  const bits = b.readUInt16LE(28);
  if (bits !== 8 || b.readUInt32LE(30) !== 0) throw new Error(`${file}: not an 8-bit plain BMP`);
  const height = Math.abs(rawHeight);
  const colours = b.readUInt32LE(46) || 256;
  const palette = [];
  for (let i = 0; i < colours; ++i) {
    const at = 14 + headerSize + i * 4;
    palette.push((b[at + 2] << 16) | (b[at + 1] << 8) | b[at]);
  }
  const pitch = (width + 3) & ~3;
  return {
    width,
    height,
    at(x, y) {
      const row = rawHeight > 0 ? height - 1 - y : y;
      return palette[b[pixelsAt + row * pitch + x]];
    },
  };
}

module.exports = { readBmp };
