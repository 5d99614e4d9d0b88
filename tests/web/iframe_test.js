// The page inside another site's page, as game-hosting sites embed games
// (<iframe allow="fullscreen; autoplay">, from another origin): after a click
// into it the keys reach the game, full screen works, and whether the service
// worker registers there, fails to, or is refused outright, the game plays.
// Usage: node iframe_test.js --site SITE_DIR --work DIR [--chromium PATH]
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');
const { serveFolder } = require('./static_server');
const { option, launch, waitFor, runMain, kStartButton } = require('./page_tools');

const site = path.resolve(option('--site'));
const work = path.resolve(option('--work'));

// A copy of the site whose page first runs `script`: a frame from another
// site runs in a process of its own, which the browser's init scripts miss.
function siteWith(name, script) {
  const folder = path.join(work, name);
  fs.rmSync(folder, { recursive: true, force: true });
  fs.cpSync(site, folder, { recursive: true });
  const index = path.join(folder, 'index.html');
  fs.writeFileSync(index, fs.readFileSync(index, 'utf8')
    .replace('<head>', `<head><script>(${script})();</script>`));
  return folder;
}

// The hosting site: one page holding the game's in a frame, on an origin of its own.
function serveHost(gameUrl) {
  const page = `<!doctype html><title>Games</title><h1>A game site</h1>
    <iframe id="game" src="${gameUrl}" allow="fullscreen; autoplay" width="820" height="660"></iframe>`;
  const server = http.createServer((request, response) => {
    response.writeHead(200, { 'Content-Type': 'text/html' }).end(page);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve({
    url: `http://localhost:${server.address().port}/`, close: () => server.close() })));
}

// The game's frame state, read in the frame.
const inFrame = (frame, fn) => frame.evaluate(fn);

async function playInFrame(browser, folder, name) {
  const game = await serveFolder(folder);
  const host = await serveHost(game.url);
  const context = await browser.newContext({ viewport: { width: 1000, height: 800 } });
  const page = await context.newPage();
  const problems = [];
  page.on('pageerror', (error) => problems.push(`${name}: page error: ${error.message}`));
  page.on('console', (message) => {
    if (message.type() === 'error') problems.push(`${name}: console error: ${message.text()}`);
  });
  await page.goto(host.url);
  const frame = page.frame({ url: /127\.0\.0\.1/ });
  assert.ok(frame, `${name}: the game's frame`);
  await frame.locator('#play').waitFor({ state: 'visible', timeout: 30000 });
  await frame.locator('#play').click();  // the click into the frame, as a player's
  await waitFor(frame, 'the info screen', () => window.vossikTest.screen === 'info');

  // The start button by the mouse, where the frame and its letterbox put it.
  const canvas = await frame.locator('#screen').boundingBox();
  await page.mouse.click(canvas.x + (kStartButton.x + 0.5) * canvas.width / 800,
                         canvas.y + (kStartButton.y + 0.5) * canvas.height / 600);
  await waitFor(frame, 'the play screen', () => window.vossikTest.screen === 'game');
  // Keys typed on the page reach the game in the frame that was clicked.
  await page.keyboard.down('Space');
  await page.waitForTimeout(400);
  await page.keyboard.up('Space');
  await waitFor(frame, `${name}: a throw by the keyboard`,
                () => window.vossikTest.sounds.includes('boyshoot.wav'), null, 5000);

  await frame.locator('#fullscreen').click();
  await waitFor(frame, `${name}: full screen`, () => document.fullscreenElement !== null, null,
                5000);
  await frame.locator('#fullscreen').click();
  await waitFor(frame, `${name}: full screen left`, () => document.fullscreenElement === null,
                null, 5000);

  await page.keyboard.press('Escape');
  await waitFor(frame, 'the end of the run', () => window.vossikTest.ended, null, 5000);
  const end = await inFrame(frame, () => ({ status: window.vossikTest.status,
                                            messages: window.vossikTest.messages }));
  assert.deepEqual(end, { status: 0, messages: [] }, `${name}: the run ends cleanly`);
  assert.deepEqual(problems, []);
  await context.close();
  host.close();
  game.close();
}

async function main() {
  fs.mkdirSync(work, { recursive: true });
  // A browser or site that refuses the worker and the caches outright, or fails to register it.
  const refused = siteWith('refused', () => {
    for (const name of ['serviceWorker', 'storage']) {
      Object.defineProperty(navigator, name, {
        get() { throw new DOMException('refused in this frame', 'SecurityError'); } });
    }
    Object.defineProperty(window, 'caches', {
      get() { throw new DOMException('refused in this frame', 'SecurityError'); } });
  });
  const failing = siteWith('failing', () => {
    navigator.serviceWorker.register = () => Promise.reject(new TypeError('no worker here'));
  });
  const browser = await launch();
  try {
    await Promise.all([playInFrame(browser, site, 'worker allowed'),
                       playInFrame(browser, refused, 'worker refused'),
                       playInFrame(browser, failing, 'worker failing')]);
  } finally {
    await browser.close();
  }
}

runMain(main);
