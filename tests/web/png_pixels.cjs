// The pixels of a PNG without interlacing, 8-bit RGB or RGBA or a palette of
// 1, 2, 4 or 8 bits a pixel, as RGB bytes, row by row: what the native
// snapshots (a palette) and the canvas's toDataURL (RGBA) write.
'use strict';
const zlib = require('zlib');

function paeth(a, b, c) {
  const p = a + b - c;
  const pa = Math.abs(p - a);
  const pb = Math.abs(p - b);
  const pc = Math.abs(p - c);
  if (pa <= pb && pa <= pc) return a;
  return pb <= pc ? b : c;
}

function pngPixels(bytes) {
  let at = 8;
  let width = 0;
  let height = 0;
  let depth = 0;
  let colourType = 0;
  let palette = null;
  const data = [];
  while (at < bytes.length) {
    const length = bytes.readUInt32BE(at);
    const type = bytes.toString('latin1', at + 4, at + 8);
    const body = bytes.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      depth = body[8];
      colourType = body[9];
      const truecolour = depth === 8 && (colourType === 2 || colourType === 6);
      const paletted = colourType === 3 && [1, 2, 4, 8].includes(depth);
      if ((!truecolour && !paletted) || body[12] !== 0) {
        throw new Error('only 8-bit RGB or RGBA and palette PNGs without interlacing are read');
      }
    } else if (type === 'PLTE') {
      palette = body;
    } else if (type === 'IDAT') {
      data.push(body);
    }
    at += 12 + length;
  }
  if (colourType === 3 && palette === null) throw new Error('a palette PNG without its palette');
  const samples = {2: 3, 6: 4, 3: 1}[colourType];
  // The filters work on whole bytes: a pixel's width, or one byte for a palette.
  const unit = Math.max(1, (samples * depth) / 8);
  const stride = Math.ceil((width * samples * depth) / 8);
  const raw = zlib.inflateSync(Buffer.concat(data));
  const rows = Buffer.alloc(stride * height);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let i = 0; i < stride; ++i) {
      const left = i >= unit ? rows[y * stride + i - unit] : 0;
      const up = y > 0 ? rows[(y - 1) * stride + i] : 0;
      const upLeft = y > 0 && i >= unit ? rows[(y - 1) * stride + i - unit] : 0;
      const predictor = [0, left, up, (left + up) >> 1, paeth(left, up, upLeft)][filter];
      rows[y * stride + i] = (line[i] + predictor) & 0xff;
    }
  }
  const rgb = Buffer.alloc(width * height * 3);
  for (let y = 0; y < height; ++y) {
    for (let x = 0; x < width; ++x) {
      const p = y * width + x;
      if (colourType === 3) {
        // Pixels fill a byte from its high bits down.
        const bit = x * depth;
        const byte = rows[y * stride + (bit >> 3)];
        const index = (byte >> (8 - depth - (bit & 7))) & ((1 << depth) - 1);
        palette.copy(rgb, p * 3, index * 3, index * 3 + 3);
      } else {
        rows.copy(rgb, p * 3, y * stride + x * samples, y * stride + x * samples + 3);
      }
    }
  }
  return {width, height, rgb};
}

module.exports = {pngPixels};
