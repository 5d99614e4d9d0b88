// The page as a static site: the bytes it costs from a server that compresses
// nothing, playing offline after one visit, and the failures it explains (opened
// as a file; its data missing, cut short or of the wrong size).
// Usage: node site_test.js --site SITE_DIR --zip ZIP --work DIR [--chromium PATH]
'use strict';

const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');
const zlib = require('node:zlib');
const { serveFolder } = require('./static_server');
const { option, launch, waitFor, waitUntil, openPage, runMain } = require('./page_tools');

const site = path.resolve(option('--site'));
const zip = path.resolve(option('--zip'));
const work = path.resolve(option('--work'));
const kMostBytes = 2.5e6;

// Everything the page received, as Chromium's network log counts it (headers and bodies).
async function bytesOnTheWire(browser, server) {
  const { page, problems, context } = await openPage(browser, server, {}, 'download');
  const cdp = await context.newCDPSession(page);
  await cdp.send('Network.enable');
  await cdp.send('Network.setCacheDisabled', { cacheDisabled: true });
  // Per request: what its end reports, or the chunks that came if that is more
  // (Chromium reports 0 at the end of some small scripts and images).
  const chunks = new Map();
  const finished = new Map();
  cdp.on('Network.dataReceived', (event) => {
    chunks.set(event.requestId, (chunks.get(event.requestId) || 0) + event.encodedDataLength);
  });
  cdp.on('Network.responseReceived', (event) => {
    chunks.set(event.requestId, (chunks.get(event.requestId) || 0) +
                                event.response.encodedDataLength);
  });
  cdp.on('Network.loadingFinished', (event) => {
    finished.set(event.requestId, event.encodedDataLength);
  });
  await page.goto(server.url);
  await page.locator('#play').waitFor({ state: 'visible', timeout: 30000 });
  await page.evaluate(() => navigator.serviceWorker.ready);
  // A test browser's context is private, which alone keeps any page from being installed.
  const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
  assert.deepEqual(installabilityErrors.map((e) => e.errorId).filter((id) => id !== 'in-incognito'),
                   [], 'the page can be installed');
  const manifest = await cdp.send('Page.getAppManifest');
  assert.deepEqual(manifest.errors, [], 'the manifest reads cleanly');
  // The service worker's own downloads are counted by the browser's network log as well.
  await page.waitForTimeout(500);
  assert.deepEqual(problems, []);
  await context.close();
  let bytes = 0;
  for (const [id, length] of finished) bytes += Math.max(length, chunks.get(id) || 0);
  return bytes;
}

// Load once, go offline, reload: the page comes from what it kept, and plays.
async function playOffline(browser, server) {
  const { page, problems, context } = await openPage(browser, server, {}, 'offline');
  await page.goto(server.url);
  await page.locator('#play').waitFor({ state: 'visible', timeout: 30000 });
  await page.evaluate(() => navigator.serviceWorker.ready);
  await waitUntil(page, 'the downloads kept', async () => {
    const name = (await caches.keys()).find((n) => n.endsWith(' downloads'));
    return name !== undefined && (await (await caches.open(name)).keys()).length === 2 &&
           navigator.serviceWorker.controller !== null;
  }, null, 10000);
  await context.setOffline(true);
  await page.reload();
  await page.locator('#play').waitFor({ state: 'visible', timeout: 30000 });
  await page.click('#play');
  await waitFor(page, 'the title screen, offline', () => window.vossikTest.frames >= 10);
  assert.deepEqual(problems, []);
  await context.close();
}

async function failureShown(page) {
  await waitFor(page, 'the failure', () => window.vossikTest.loadFailed, null, 30000);
  return page.evaluate(() => ({ messages: window.vossikTest.messages,
                                play: !document.getElementById('play').hidden,
                                reload: document.getElementById('again').textContent }));
}

async function openedAsFile(browser) {
  const context = await browser.newContext();
  const page = await context.newPage();
  await page.goto('file://' + path.join(site, 'index.html'));
  const shown = await failureShown(page);
  assert.equal(shown.play, false);
  assert.match(shown.messages.join('\n'), /must be served.*\.\/scripts\/web\.sh/s);
  await context.close();
}

// A copy of the site with its data replaced, served on its own.
async function brokenData(browser, name, data) {
  const folder = path.join(work, name);
  fs.rmSync(folder, { recursive: true, force: true });
  fs.cpSync(site, folder, { recursive: true });
  if (data === null) {
    fs.rmSync(path.join(folder, 'vossik.data.gz'));
  } else {
    fs.writeFileSync(path.join(folder, 'vossik.data.gz'), data);
  }
  const server = await serveFolder(folder);
  const context = await browser.newContext({ serviceWorkers: 'block' });
  const page = await context.newPage();
  await page.goto(server.url);
  const shown = await failureShown(page);
  await page.waitForTimeout(300);  // time for a wrongly offered start to appear
  const play = await page.evaluate(() => !document.getElementById('play').hidden);
  await context.close();
  server.close();
  return { ...shown, play };
}

async function main() {
  fs.mkdirSync(work, { recursive: true });
  // The zip holds exactly the site's files, index.html at its root.
  const listed = execFileSync('unzip', ['-Z1', zip], { encoding: 'utf8' }).trim().split('\n')
    .filter((name) => !name.endsWith('/')).sort();
  const files = fs.readdirSync(site, { recursive: true })
    .filter((name) => fs.statSync(path.join(site, name)).isFile()).sort();
  assert.deepEqual(listed, files);
  assert.ok(listed.includes('index.html'));

  const server = await serveFolder(site);
  const browser = await launch();
  try {
    const bytes = await bytesOnTheWire(browser, server);
    console.log(`bytes on the wire: ${bytes} (${(bytes / 1e6).toFixed(2)} MB)`);
    assert.ok(bytes <= kMostBytes, `${bytes} bytes on the wire`);
    await playOffline(browser, server);
    await openedAsFile(browser);

    const packed = fs.readFileSync(path.join(site, 'vossik.data.gz'));
    const cases = [
      ['missing', null, /vossik\.data\.gz could not be loaded \(404/],
      ['cut short', packed.subarray(0, packed.length >> 1), /vossik\.data\.gz is cut short/],
      ['wrong size', zlib.gzipSync(Buffer.concat([zlib.gunzipSync(packed), Buffer.alloc(5)])),
       /vossik\.data holds \d+ bytes where the game expects \d+/],
    ];
    for (const [name, data, expected] of cases) {
      const shown = await brokenData(browser, name.replace(' ', '-'), data);
      const text = shown.messages.join('\n');
      assert.match(text, expected, `${name}: ${text}`);
      assert.match(text, /Reload the page/, `${name}: says to reload`);
      assert.equal(shown.play, false, `${name}: no Click to play`);
      assert.equal(shown.reload, 'Reload');
    }
  } finally {
    await browser.close();
    server.close();
  }
}

runMain(main);
