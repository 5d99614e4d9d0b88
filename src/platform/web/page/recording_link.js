// A recorded game carried whole in a link's fragment, which the browser never
// sends to a server: "#v1." and the recording's bytes deflated and
// base64url-encoded. Shared by the page and the node tests.
'use strict';
(function (root) {
  const kVersion = 1;
  const kTag = `#v${kVersion}.`;
  // Far more than any game played by hand; a link that unpacks to more is refused
  // before it can fill the page's memory.
  const kMostBytes = 1 << 20;
  const kCutShort = 'This link is cut short or damaged: its recording does not unpack.';

  function toBase64Url(bytes) {
    let binary = '';
    for (let i = 0; i < bytes.length; i += 0x8000) {
      binary += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    }
    return btoa(binary).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
  }

  // Text already checked to be base64url of a whole number of bytes.
  function fromBase64Url(text) {
    const binary = atob(text.replace(/-/g, '+').replace(/_/g, '/'));
    const bytes = new Uint8Array(binary.length);
    for (let i = 0; i < binary.length; ++i) bytes[i] = binary.charCodeAt(i);
    return bytes;
  }

  async function readAll(stream, limit) {
    const reader = stream.getReader();
    const chunks = [];
    let total = 0;
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      total += value.byteLength;
      if (total > limit) {
        reader.cancel().catch(() => {});
        return null;
      }
      chunks.push(value);
    }
    const out = new Uint8Array(total);
    let at = 0;
    for (const chunk of chunks) {
      out.set(chunk, at);
      at += chunk.byteLength;
    }
    return out;
  }

  // The link's fragment (from "#") for a recording's bytes.
  async function encode(bytes) {
    const packed = new Blob([bytes]).stream().pipeThrough(new CompressionStream('deflate'));
    return kTag + toBase64Url(await readAll(packed, Infinity));
  }

  // A fragment back to { bytes }, or to { problem }: one line saying what is wrong.
  // The zlib stream's own checksum makes a link changed on the way fail here,
  // rather than play a different game.
  async function decode(fragment) {
    const tagged = /^#v([0-9]{1,9})\.(.*)$/s.exec(fragment);
    if (!tagged) return { problem: 'This link holds no recorded game of Vossik.' };
    const version = Number(tagged[1]);
    if (version > kVersion) {
      return { problem: `This link was made by a newer Vossik (v${version}); this page plays ` +
                        `v${kVersion} links. Open it where the game is up to date.` };
    }
    if (version !== kVersion || tagged[1] !== String(version)) {
      return { problem: `This link's version (v${tagged[1]}) is not one Vossik ever made.` };
    }
    if (!/^[A-Za-z0-9_-]+$/.test(tagged[2])) {
      return { problem: 'This link is damaged: part of it is not a recording link\'s text.' };
    }
    if (tagged[2].length % 4 === 1) return { problem: kCutShort };
    const packed = fromBase64Url(tagged[2]);
    let bytes;
    try {
      const stream = new Blob([packed]).stream().pipeThrough(new DecompressionStream('deflate'));
      bytes = await readAll(stream, kMostBytes);
    } catch (error) {
      return { problem: kCutShort };
    }
    if (bytes === null) {
      return { problem: `This link's recording is longer than ${kMostBytes} bytes, more than a ` +
                        'game ever records.' };
    }
    return { bytes };
  }

  const api = { encode, decode, kTag, kMostBytes };
  if (typeof module === 'object' && module.exports) {
    module.exports = api;
  } else {
    root.VossikLink = api;
  }
})(this);
