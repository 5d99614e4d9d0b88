// Another build of the replay tool plays the same game as the native one: the
// command after -- (the web build under node, the Windows build under Wine) and
// the native vossik-replay give byte-identical traces (with --draws) and the same
// exit status on the scripted games and on random games from a fixed seed; unless
// --traces-only, also the same messages, on a missing picture too, and the same
// pictures with --png.
// Usage: node compare_replays.js --native BIN --data DIR --work DIR [--name NAME]
//        [--games DIR] [--random N] [--seed S] [--traces-only] -- COMMAND [ARG...]
'use strict';

const { execFile } = require('node:child_process');
const zlib = require('node:zlib');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { randomGames } = require('./random_games');

const dashes = process.argv.indexOf('--');
if (dashes < 0 || dashes + 1 >= process.argv.length) {
  console.error('compare_replays.js: the other build\'s command goes after --');
  process.exit(2);
}
const ours = process.argv.slice(0, dashes);
const other = process.argv.slice(dashes + 1);
function option(name, fallback) {
  const i = ours.indexOf(name);
  return i > 0 ? ours[i + 1] : fallback;
}
const native = path.resolve(option('--native'));
const otherName = option('--name', 'other');
const tracesOnly = ours.includes('--traces-only');
const data = path.resolve(option('--data'));
const work = path.resolve(option('--work'));
const games = path.resolve(option('--games', __dirname));
const randomCount = Number(option('--random', '50'));
const seed = Number(option('--seed', '20261222'));
const kFrames = '1500';
// What the games went through, to show that they cover the game.
const kMoments = { thrown: '"BoyShoot"', hit: '"ManHit"', paused: '"Paused": true',
                   won: '"Won": true', lost: '"Lost": true', bitten: '"DogHit"' };

function run(command, args) {
  return new Promise((resolve) => {
    execFile(command, args, { maxBuffer: 64 << 20 }, (error, stdout, stderr) => {
      resolve({ status: error ? (error.code ?? -1) : 0, stderr });
    });
  });
}

// One script through both builds; the differences found, if any.
async function compare(name, script, dataFolder) {
  const folder = path.join(work, name);
  fs.mkdirSync(folder, { recursive: true });
  const scriptFile = path.join(folder, 'script.txt');
  fs.writeFileSync(scriptFile, script);
  const common = (trace) => ['--script', scriptFile, '--frames', kFrames, '--draws',
                             '--data', dataFolder, '--trace', trace];
  const nativeTrace = path.join(folder, 'native.jsonl');
  const otherTrace = path.join(folder, `${otherName}.jsonl`);
  const runOther = () => run(other[0], [...other.slice(1), ...common(otherTrace)]);
  let [a, b] = await Promise.all([run(native, common(nativeTrace)), runOther()]);
  // Under Wine about one program start in two thousand fails with status 1 before
  // the program runs: no message, and not even the trace file made, which the tool
  // makes before the game's first frame and names on stderr when it cannot. Such a
  // run is played once more, alone, and named. A build that fails this way every
  // time still fails.
  const otherWroteNothing = () =>
    b.status !== 0 && b.stderr === '' && !fs.existsSync(otherTrace);
  let retried = false;
  if (a.status === 0 && otherWroteNothing()) {
    retried = true;
    b = await runOther();
  }
  const problems = [];
  if (a.status !== b.status) {
    problems.push(`exit status ${a.status} natively, ${b.status} on ${otherName}`);
    if (tracesOnly) problems.push(`messages natively:\n${a.stderr}---\non ${otherName}:\n${b.stderr}---`);
  }
  if (!tracesOnly && a.stderr !== b.stderr) problems.push(`messages differ:\n${a.stderr}---\n${b.stderr}`);
  const x = fs.existsSync(nativeTrace) ? fs.readFileSync(nativeTrace) : Buffer.alloc(0);
  const y = fs.existsSync(otherTrace) ? fs.readFileSync(otherTrace) : Buffer.alloc(0);
  if (x.length === 0) problems.push('the native run wrote no trace');
  if (!x.equals(y)) {
    const xs = x.toString().split('\n');
    const ys = y.toString().split('\n');
    const at = xs.findIndex((line, i) => line !== ys[i]);
    problems.push(`traces differ from line ${at + 1}:\n  native: ${xs[at]}\n  ${otherName}: ${ys[at]}`);
  }
  const text = x.toString();
  const last = text.trimEnd().split('\n').pop();
  const reached = Object.entries(kMoments).filter(([, mark]) => text.includes(mark))
    .map(([moment]) => moment);
  if (problems.length === 0) fs.rmSync(folder, { recursive: true, force: true });
  return { name, problems, last, reached, retried };
}

// A PNG file's chunks, with its pixel data inflated: the deflate itself may differ
// between zlib builds, what it holds may not.
function pngContent(file) {
  const bytes = fs.readFileSync(file);
  const chunks = [];
  const packed = [];
  for (let at = 8; at < bytes.length;) {
    const length = bytes.readUInt32BE(at);
    const type = bytes.toString('latin1', at + 4, at + 8);
    const whole = bytes.subarray(at, at + 12 + length);
    if (type === 'IDAT') packed.push(whole.subarray(8, 8 + length));
    else chunks.push(whole.toString('hex'));
    at += 12 + length;
  }
  return { chunks, pixels: zlib.inflateSync(Buffer.concat(packed)) };
}

// --png from both builds: the same files, the same pictures in them.
async function comparePictures(name, script) {
  const folder = path.join(work, name);
  fs.rmSync(folder, { recursive: true, force: true });
  fs.mkdirSync(folder, { recursive: true });
  const scriptFile = path.join(folder, 'script.txt');
  fs.writeFileSync(scriptFile, script);
  const args = (out) => ['--script', scriptFile, '--frames', '120', '--data', data, '--png', out];
  const [a, b] = await Promise.all([
    run(native, args(path.join(folder, 'native'))),
    run(other[0], [...other.slice(1), ...args(path.join(folder, 'other'))]),
  ]);
  const problems = [];
  if (a.status !== 0 || b.status !== 0) problems.push(`exit status ${a.status} and ${b.status}`);
  const files = fs.readdirSync(path.join(folder, 'native')).sort();
  const otherFiles = fs.readdirSync(path.join(folder, 'other')).sort();
  if (files.length === 0 || files.join() !== otherFiles.join()) {
    problems.push(`${files.length} pictures natively, ${otherFiles.length} on ${otherName}`);
  }
  for (const file of files.filter((f) => otherFiles.includes(f))) {
    const x = pngContent(path.join(folder, 'native', file));
    const y = pngContent(path.join(folder, 'other', file));
    if (x.chunks.join() !== y.chunks.join() || !x.pixels.equals(y.pixels)) {
      problems.push(`${file} differs`);
      break;
    }
  }
  if (problems.length === 0) fs.rmSync(folder, { recursive: true, force: true });
  return { name, problems, last: '{"end": "stopped"}', reached: [] };
}

// A copy of the data folder with one picture missing: both builds must fail alike.
function dataWithout(file) {
  const folder = path.join(work, 'data-without-' + file);
  fs.rmSync(folder, { recursive: true, force: true });
  fs.mkdirSync(folder, { recursive: true });
  for (const name of fs.readdirSync(data)) {
    if (name !== file) fs.symlinkSync(path.join(data, name), path.join(folder, name));
  }
  return folder;
}

async function inPool(jobs, width) {
  const results = [];
  let next = 0;
  await Promise.all(Array.from({ length: width }, async () => {
    while (next < jobs.length) results.push(await jobs[next++]());
  }));
  return results;
}

async function main() {
  fs.mkdirSync(work, { recursive: true });
  const jobs = [];
  for (const file of fs.readdirSync(games).filter((f) => f.endsWith('.txt')).sort()) {
    const script = fs.readFileSync(path.join(games, file), 'utf8');
    jobs.push(() => compare(file, script, data));
  }
  const missing = tracesOnly ? null : dataWithout('man3.bmp');
  if (!tracesOnly) {
    const paused = fs.readFileSync(path.join(games, 'pause_until_f1.txt'), 'utf8');
    jobs.push(() => comparePictures('pictures', paused));
    jobs.push(() => compare('missing-picture', '74 click 640 455\n', missing));
  }
  randomGames(seed, randomCount, 500).forEach((script, i) => {
    jobs.push(() => compare(`random-${String(i + 1).padStart(2, '0')}`, script, data));
  });
  const width = Math.max(2, Math.min(6, os.cpus().length));
  const results = await inPool(jobs, width);
  if (missing) fs.rmSync(missing, { recursive: true, force: true });

  const ends = {};
  const moments = {};
  let failed = 0;
  const retried = results.filter((result) => result.retried).map((result) => result.name);
  for (const { name, problems, last, reached } of results.sort((p, q) => p.name.localeCompare(q.name))) {
    const end = (() => { try { return JSON.parse(last); } catch { return {}; } })();
    const key = end.end === 'exit' ? `exit ${end.status}` : String(end.end);
    ends[key] = (ends[key] || 0) + 1;
    for (const moment of reached) moments[moment] = (moments[moment] || 0) + 1;
    if (problems.length > 0) {
      failed += 1;
      console.log(`FAIL ${name}\n  ${problems.join('\n  ')}`);
    }
  }
  console.log(`${results.length} games compared, ${failed} differ`);
  if (retried.length > 0) {
    console.log(`started again after ${otherName} ended before it began: ${retried.join(', ')}`);
  }
  console.log(`endings: ${JSON.stringify(ends)}; games that reached: ${JSON.stringify(moments)}`);
  process.exit(failed === 0 && results.length >= randomCount ? 0 : 1);
}

main().catch((error) => {
  console.error(error.stack || String(error));
  process.exit(1);
});
