// The page's link decoder fed mutated links, from a fixed seed: each one gives
// back exactly the recording it was made from, or one line saying what is wrong,
// and none takes long. What a link unpacks to is read by the game's script
// reader, which has its own fuzzer.
// Usage: node link_fuzz_test.js [--count N] [--seed S]
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const link = require('../../src/platform/web/page/recording_link.js');
const { randomFrom } = require('../games/random_games');

function option(name, fallback) {
  const i = process.argv.indexOf(name);
  return i > 0 ? process.argv[i + 1] : fallback;
}
const count = Number(option('--count', '3000'));
const seed = Number(option('--seed', '20261225'));
const kMostMs = 2000;  // for one link; a stuck decoder fails here instead of hanging

const random = randomFrom(seed);
const below = (n) => Math.floor(random() * n);
const kLinkText = 'ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_';
const kOther = '.#%=+/ v\n\u00e9';
const anyChar = () => (random() < 0.8 ? kLinkText : kOther)[below(random() < 0.8 ? 64 : 10)];

const kMutations = {
  cut: (s) => s.slice(0, below(s.length)),
  change: (s) => { const i = below(s.length); return s.slice(0, i) + anyChar() + s.slice(i + 1); },
  insert: (s) => { const i = below(s.length + 1); return s.slice(0, i) + anyChar() + s.slice(i); },
  remove: (s) => { const i = below(s.length); return s.slice(0, i) + s.slice(i + 1); },
  version: (s) => s.replace(/^#v1\./, `#v${['0', '2', '10', '01', '', '999999999', 'x'][below(7)]}.`),
  repeat: (s) => { const i = below(s.length), j = i + below(40); return s.slice(0, j) + s.slice(i); },
  swap: (s) => { const i = below(s.length - 1); return s.slice(0, i) + s[i + 1] + s[i] + s.slice(i + 2); },
};
const kNames = Object.keys(kMutations);

function withinTime(promise, what) {
  let timer;
  const late = new Promise((_, reject) => {
    timer = setTimeout(() => reject(new Error(`${what}: no answer in ${kMostMs} ms`)), kMostMs);
  });
  return Promise.race([promise, late]).finally(() => clearTimeout(timer));
}

async function main() {
  const folder = path.join(__dirname, '..', 'games');
  const games = fs.readdirSync(folder).filter((n) => n.endsWith('.txt')).sort()
    .map((n) => fs.readFileSync(path.join(folder, n)));
  const links = await Promise.all(games.map((g) => link.encode(g)));
  for (const [i, made] of links.entries()) {
    const back = await link.decode(made);
    assert.deepEqual(Buffer.from(back.bytes), games[i], 'an untouched link gives its recording');
  }
  const seen = { same: 0 };
  for (let n = 0; n < count; ++n) {
    const which = below(games.length);
    let mutated = links[which];
    const steps = 1 + below(3);
    const applied = [];
    for (let k = 0; k < steps && mutated.length > 1; ++k) {
      const name = kNames[below(kNames.length)];
      applied.push(name);
      mutated = kMutations[name](mutated);
    }
    const what = `link ${n} (${applied.join(', ')}): ${JSON.stringify(mutated.slice(0, 60))}`;
    const result = await withinTime(link.decode(mutated), what);
    if (result.bytes) {
      // A change the link's text does not carry (a base64 letter's spare bits): the same game.
      assert.deepEqual(Buffer.from(result.bytes), games[which], `${what} plays another game`);
      seen.same += 1;
    } else {
      assert.equal(typeof result.problem, 'string', what);
      assert.match(result.problem, /^This link[^\n]+$/, `${what}: one line`);
      const kind = result.problem.split(/[:;(]/)[0];
      seen[kind] = (seen[kind] || 0) + 1;
    }
  }
  // A zlib bomb and an empty link are refused as well.
  const bomb = '#v1.' + require('node:zlib').deflateSync(Buffer.alloc(64 << 20, 0x23))
    .toString('base64url');
  assert.match((await withinTime(link.decode(bomb), 'the bomb')).problem, /longer than/);
  assert.match((await link.decode('#v1.')).problem, /damaged/);
  console.log(`${count} mutated links:`, JSON.stringify(seen));
}

main().catch((error) => {
  console.error(error.stack || String(error));
  process.exit(1);
});
