// Sharing a game from the page (the system's Chromium, headless):
// - a link made from a recording, opened in the page, plays the same passes
//   (screens and sounds) as the native replay tool's trace of it, at 8x;
// - the recording downloaded after it, and the link the page makes, give back
//   the recording byte for byte;
// - a game played on the page is recorded: its download, replayed natively,
//   runs the passes the page ran, and a link copied mid-game is its beginning;
// - a recording that leaves the game running holds its last picture, the
//   native replay's, until a key;
// - a dropped recording is watched, held and sped up, "Play it yourself" stops
//   it for a game of one's own, and a drop during a game opens its link;
// - bad links say what is wrong in one line and play nothing.
// Usage: node share_test.js --site SITE_DIR --native REPLAY --data DATA_DIR --work DIR
//        [--chromium PATH]
'use strict';

const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');
const zlib = require('node:zlib');
const { readPng } = require('./png');
const { serveFolder } = require('./static_server');
const { option, launch, waitFor, pagePoint, openPage, runMain, kStartButton, clickIntoPlay } = require('./page_tools');
const link = require('../../src/platform/web/page/recording_link.js');

const site = path.resolve(option('--site'));
const native = path.resolve(option('--native'));
const dataDir = path.resolve(option('--data'));
const work = path.resolve(option('--work'));
const root = path.join(__dirname, '..', '..');
const kOneMinute = path.join(root, 'bench', 'one_minute_game.txt');
const kWinThenAgain = path.join(__dirname, '..', 'games', 'win_then_again.txt');
const kEscapeInTitle = path.join(__dirname, '..', 'games', 'escape_in_title.txt');  // ends on a click

// The native replay's passes, as [screen, sound files], and how the run ended.
function nativePasses(script, name, more = []) {
  const trace = path.join(work, `${name}.trace`);
  execFileSync(native, ['--script', script, '--trace', trace, '--data', dataDir, ...more]);
  const lines = fs.readFileSync(trace, 'utf8').trim().split('\n').map((l) => JSON.parse(l));
  const end = lines.pop();
  return { end, passes: lines.map((l) => [l.screen, l.sounds.map((s) => s.toLowerCase() + '.wav')]) };
}

const passes = (page) => page.evaluate(() => window.vossikTest.passes);

// One press at a time: the watcher reads each key once per look.
async function toEightTimes(page) {
  for (const speed of [2, 4, 8]) {
    await page.keyboard.press('Equal');
    await waitFor(page, `the mark at ${speed}x`, (mark) => window.vossikTest.mark === mark,
                  `watching, ${speed}x`, 5000);
  }
}

// Watches a recording given as a link at 8x; returns its page, which shows the end card.
async function watchLink(browser, server, file) {
  const bytes = fs.readFileSync(file);
  const fragment = await link.encode(bytes);
  const { page, problems } = await openPage(browser, server, { acceptDownloads: true },
                                            path.basename(file));
  await page.goto(server.url + fragment);
  await page.locator('#watch').waitFor({ state: 'visible', timeout: 30000 });
  assert.ok(await page.locator('#yourself').isVisible(), '"Play it yourself" is offered');
  assert.ok(!(await page.locator('#play').isVisible()));
  await page.click('#watch');
  await waitFor(page, 'the first frames', () => window.vossikTest.frames >= 1);
  await toEightTimes(page);
  await waitFor(page, 'the end of the recorded game', () => window.vossikTest.ended, null, 60000);
  const expected = nativePasses(file, path.basename(file, '.txt'));
  assert.equal(expected.end.end, 'exit', 'the recording ends the program');
  assert.equal(await page.evaluate(() => window.vossikTest.status), expected.end.status);
  assert.deepEqual(await passes(page), expected.passes,
                   `${path.basename(file)}: the page's passes are the native replay's`);
  assert.deepEqual(problems, []);
  return { page, bytes, fragment };
}

// The game's picture as the canvas holds it, one colour per game pixel.
function canvasPixels(page) {
  return page.evaluate(() => {
    const canvas = document.getElementById('screen');
    const scale = canvas.width / 800;
    const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    const out = new Array(800 * 600);
    for (let y = 0; y < 600; ++y) {
      for (let x = 0; x < 800; ++x) {
        const i = (y * scale * canvas.width + x * scale) * 4;
        out[y * 800 + x] = (data[i] << 16) | (data[i + 1] << 8) | data[i + 2];
      }
    }
    return out;
  });
}

// A recording that leaves the game running: its last pass stays on the page until
// a key, and is the native replay's last picture.
async function lastFrameStays(browser, server) {
  const fragment = await link.encode(fs.readFileSync(kEscapeInTitle));
  const { page, problems, context } = await openPage(browser, server, {}, 'last frame');
  await page.goto(server.url + fragment);
  await page.locator('#watch').waitFor({ state: 'visible', timeout: 30000 });
  await page.click('#watch');
  // At its own speed: a short script sped up could end between two of the speed keys.
  await waitFor(page, 'the end of the script',
                () => window.vossikTest.mark === 'watching, ended: press a key', null, 30000);
  const last = 74;
  const pictures = path.join(work, 'last-frame');
  fs.rmSync(pictures, { recursive: true, force: true });
  const expected = nativePasses(kEscapeInTitle, 'escape_in_title',
                                ['--frames', String(last), '--png', pictures]);
  assert.deepEqual(expected.end, { end: 'stopped', frame: last });
  assert.deepEqual(await passes(page), expected.passes);
  const shown = await canvasPixels(page);
  const native = readPng(path.join(pictures, `frame-000${last}.png`)).pixels;
  const differ = shown.reduce((n, colour, i) => n + (colour !== native[i] ? 1 : 0), 0);
  assert.equal(differ, 0, `the last picture differs from the native replay's in ${differ} pixels`);
  await page.keyboard.press('KeyA');
  await waitFor(page, 'a key lets it go', () => window.vossikTest.ended, null, 5000);
  assert.equal(await page.evaluate(() => window.vossikTest.status), 0);
  assert.equal(await page.evaluate(() => window.vossikTest.frames), last, 'no pass after the last');
  // Stopped, the game never closed its display: its host, now gone, must have let
  // go of the page's events, or the next game's first resize reaches freed memory.
  assert.deepEqual(await page.evaluate(() => JSEvents.eventHandlers.map((h) => h.eventTypeString)),
                   [], 'no handler of the stopped game is left on the page');
  assert.deepEqual(problems, []);
  await context.close();
}

async function download(page, button) {
  const [saved] = await Promise.all([page.waitForEvent('download'), page.click(button)]);
  return fs.readFileSync(await saved.path());
}

async function fromLink(url) {
  const decoded = await link.decode(new URL(url).hash);
  assert.ok(decoded.bytes, `the page's link decodes: ${decoded.problem}`);
  return Buffer.from(decoded.bytes);
}

async function linkAndDownloadRoundTrip(browser, server) {
  const { page, bytes, fragment } = await watchLink(browser, server, kOneMinute);
  console.log(`one-minute game: ${bytes.length} bytes, link fragment ${fragment.length} characters`);
  // A figure, not a check: how fast 8x ran here, over the game's last 200 passes.
  const times = (await page.evaluate(() => window.vossikTest.passTimes)).slice(-200);
  const gaps = times.slice(1).map(([, t], i) => t - times[i][1]).sort((a, b) => a - b);
  console.log(`8x: median pass ${gaps[gaps.length >> 1].toFixed(1)} ms (12.5 ms due)`);
  assert.ok(fragment.length <= 2000, `the one-minute game's link is ${fragment.length} characters`);
  assert.ok(await page.locator('#end-share').isVisible(), 'the end card offers to share');
  assert.ok(await page.locator('#watch').isVisible(), '"Watch again" is offered');
  assert.deepEqual(await download(page, '#end-share .download'), bytes, 'downloaded byte for byte');
  await page.click('#end-share .copy-link');
  await waitFor(page, 'the link', () => window.vossikTest.link !== null, null, 5000);
  const made = await page.evaluate(() => window.vossikTest.link);
  assert.ok(made.startsWith(page.url().split('#')[0] + '#v1.'), made);
  assert.deepEqual(await fromLink(made), bytes, 'the page\'s link holds the recording');
  assert.equal(await page.inputValue('#link'), made, 'the link is shown to copy by hand');
  await page.context().close();
}

// A game played on the page, then replayed natively from what the page recorded.
async function playedGameIsRecorded(browser, server) {
  const { page, problems, context } = await openPage(browser, server, { acceptDownloads: true },
                                                     'recorded');
  await context.grantPermissions(['clipboard-read', 'clipboard-write']);
  await page.goto(server.url);
  await page.locator('#play').waitFor({ state: 'visible', timeout: 30000 });
  await page.click('#play');
  await clickIntoPlay(page);
  await page.keyboard.down('Space');
  await waitFor(page, 'power gathered', () => window.vossikTest.frames >= 5 +
                window.vossikTest.passes.findIndex(([screen]) => screen === 'game'));
  await page.keyboard.up('Space');
  await waitFor(page, 'the throw', () => window.vossikTest.sounds.includes('boyshoot.wav'));

  // From the toolbar's menu, mid-game.
  await page.click('#share');
  await page.click('#share-box .copy-link');
  await waitFor(page, 'the link', () => window.vossikTest.link !== null, null, 5000);
  const midGame = await fromLink(await page.evaluate(() => window.vossikTest.link));
  assert.match(await page.textContent('#share-note'), /copied/);
  // The game waits while the box is open, and goes on once it is closed.
  const heldAt = await page.evaluate(() => window.vossikTest.frames);
  await page.waitForTimeout(400);
  assert.equal(await page.evaluate(() => window.vossikTest.frames), heldAt,
               'no frame passes while the share box is open');
  await page.click('#share');
  await waitFor(page, 'the game going on', (n) => window.vossikTest.frames > n + 1, heldAt);
  await page.keyboard.press('ArrowUp');
  await page.keyboard.press('Escape');
  await waitFor(page, 'the end', () => window.vossikTest.ended);
  const recorded = await download(page, '#end-share .download');
  assert.ok(recorded.subarray(0, midGame.length).equals(midGame),
            'the mid-game link holds the beginning of the recording');
  const file = path.join(work, 'played-on-the-page.txt');
  fs.writeFileSync(file, recorded);
  const expected = nativePasses(file, 'played-on-the-page');
  assert.deepEqual(expected.end, { end: 'exit', frame: expected.passes.length, status: 0 });
  const seen = await passes(page);
  fs.writeFileSync(path.join(work, 'played-on-the-page.passes'), JSON.stringify(seen));
  assert.deepEqual(seen, expected.passes, 'the recording replays the game played');
  assert.deepEqual(problems, []);
  await context.close();
}

// As a file dragged from the desktop arrives.
function dropFile(page, text) {
  return page.evaluate((t) => {
    const data = new DataTransfer();
    data.items.add(new File([t], 'game.txt', { type: 'text/plain' }));
    window.dispatchEvent(new DragEvent('drop', { dataTransfer: data, cancelable: true }));
  }, text);
}

// A recording dropped on the page: watched, held, then left for a game of one's own.
async function dropHoldAndPlayYourself(browser, server) {
  const { page, problems, context } = await openPage(browser, server, {}, 'dropped');
  await page.goto(server.url);
  await page.locator('#play').waitFor({ state: 'visible', timeout: 30000 });
  const text = fs.readFileSync(kWinThenAgain, 'utf8');
  await dropFile(page, text);
  await page.locator('#watch').waitFor({ state: 'visible', timeout: 5000 });
  assert.ok(!(await page.locator('#play').isVisible()));
  const hash = await page.evaluate(() => location.hash);
  assert.deepEqual((await fromLink(server.url + hash)).toString('utf8'), text,
                   'the address now links to the dropped game');
  await page.click('#watch');
  await waitFor(page, 'twenty frames', () => window.vossikTest.frames >= 20);
  await page.keyboard.press('Space');
  await waitFor(page, 'the hold', () => window.vossikTest.mark === 'watching, held', null, 5000);
  const heldAt = await page.evaluate(() => window.vossikTest.frames);
  // While held, no pass runs: watch the clock go by for a few frames' time.
  await page.evaluate(() => new Promise((done) => setTimeout(done, 400)));
  assert.equal(await page.evaluate(() => window.vossikTest.frames), heldAt, 'held');
  // The toolbar's buttons do what the keys do (a phone has no keyboard).
  await page.click('#watch-controls [data-watch-key="space"]');
  await waitFor(page, 'going on', (n) => window.vossikTest.frames > n + 2, heldAt, 5000);
  assert.equal(await page.evaluate(() => window.vossikTest.mark), 'watching, 1x');
  await page.click('#watch-controls [data-watch-key="up"]');
  await waitFor(page, 'faster', () => window.vossikTest.mark === 'watching, 2x', null, 5000);
  // The passes so far are the native replay's first ones.
  const expected = nativePasses(kWinThenAgain, 'win_then_again').passes;
  const seen = await passes(page);
  assert.deepEqual(seen, expected.slice(0, seen.length));

  await page.click('#watch-controls .yourself');
  await waitFor(page, 'a game of one\'s own',
                () => window.vossikTest.running === 'play' && window.vossikTest.frames >= 3);
  assert.equal(await page.evaluate(() => location.hash), '', 'the address no longer links');
  assert.equal(await page.evaluate(() => window.vossikTest.mark), '');
  assert.ok(!(await page.locator('#watch-controls').isVisible()));
  assert.deepEqual((await passes(page))[0], ['entry', ['intro.wav']], 'the game starts anew');
  // A recording dropped during a game: the page starts again with its link.
  await Promise.all([page.waitForEvent('load'), dropFile(page, text)]);
  await page.locator('#watch').waitFor({ state: 'visible', timeout: 30000 });
  assert.deepEqual((await fromLink(page.url())).toString('utf8'), text);
  assert.equal(await page.evaluate(() => window.vossikTest.frames), 0);
  assert.deepEqual(problems, []);
  await context.close();
}

async function badLinks(browser, server) {
  const good = await link.encode(fs.readFileSync(kOneMinute));
  const flipped = good.slice(0, 300) + (good[300] === 'A' ? 'B' : 'A') + good.slice(301);
  const deflated = (text) => '#v1.' + zlib.deflateSync(Buffer.from(text)).toString('base64url');
  const cases = [
    { name: 'cut short', fragment: good.slice(0, 200), line: /^This link is cut short or damaged/ },
    { name: 'one letter changed', fragment: flipped, line: /^This link is cut short or damaged/ },
    { name: 'a later version', fragment: '#v2.' + good.slice(4),
      line: /^This link was made by a newer Vossik \(v2\)/ },
    { name: 'not base64url', fragment: good.slice(0, 100) + '!' + good.slice(100),
      line: /^This link is damaged/ },
    { name: 'no version', fragment: '#hello', line: /^This link holds no recorded game/ },
    { name: 'unpacks too long', fragment: deflated('#'.repeat(4 << 20)),
      line: /^This link's recording is longer than/ },
    { name: 'not a script', fragment: deflated('5 jump high\n'), watch: true,
      line: /^This recording cannot be played: line 1: / },
  ];
  const { page, problems, context } = await openPage(browser, server, {}, 'bad links');
  for (const c of cases) {
    await page.goto('about:blank');
    await page.goto(server.url + c.fragment);
    if (c.watch) {
      await page.locator('#watch').waitFor({ state: 'visible', timeout: 30000 });
      await page.click('#watch');
    }
    await page.locator('#link-problem').waitFor({ state: 'visible', timeout: 30000 });
    await page.locator('#yourself').waitFor({ state: 'visible', timeout: 30000 });
    const shown = await page.evaluate(() => ({
      line: document.getElementById('link-problem').textContent,
      hook: window.vossikTest.linkProblem, frames: window.vossikTest.frames,
      running: window.vossikTest.running,
      watch: !document.getElementById('watch').hidden,
      play: !document.getElementById('play').hidden,
      yourself: !document.getElementById('yourself').hidden }));
    assert.match(shown.line, c.line, c.name);
    assert.ok(!shown.line.includes('\n'), `${c.name}: one line`);
    assert.equal(shown.hook, shown.line);
    assert.deepEqual([shown.frames, shown.running, shown.watch, shown.play, shown.yourself],
                     [0, null, false, false, true], `${c.name}: nothing plays, a game is offered`);
  }
  // From the last of them, a game of one's own.
  await page.click('#yourself');
  await waitFor(page, 'a game of one\'s own',
                () => window.vossikTest.running === 'play' && window.vossikTest.frames >= 3);
  assert.equal(await page.evaluate(() => location.hash), '');
  // The parse error went to the console as a warning; nothing else went wrong.
  assert.deepEqual(problems, []);
  await context.close();
}

async function main() {
  fs.mkdirSync(work, { recursive: true });
  const server = await serveFolder(site);
  const browser = await launch();
  try {
    await Promise.all([linkAndDownloadRoundTrip(browser, server),
                       playedGameIsRecorded(browser, server),
                       dropHoldAndPlayYourself(browser, server),
                       badLinks(browser, server),
                       lastFrameStays(browser, server)]);
    const long = await watchLink(browser, server, kWinThenAgain);
    console.log(`long game (${path.basename(kWinThenAgain)}): ${long.bytes.length} bytes, ` +
                `link fragment ${long.fragment.length} characters`);
  } finally {
    await browser.close();
    server.close();
  }
}

runMain(main);
