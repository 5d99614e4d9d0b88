// A returning player and a shared origin: a build whose files are 30 days old
// is visited, a new build is put in its place at the same address, and the
// next visit shows the new one (its footer's version) though a browser's HTTP
// cache would call the old files fresh for days. Another game's cache on the
// same origin is left alone, the old build's files are let go, and the storage
// used after the two visits holds the downloads once.
// Usage: node returning_player_test.js --site SITE_DIR --work DIR [--chromium PATH]
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { serveFolder } = require('./static_server');
const { option, launch, waitUntil, openPage, runMain } = require('./page_tools');

const site = path.resolve(option('--site'));
const work = path.resolve(option('--work'));
const kDay = 24 * 3600 * 1000;
const kOtherCache = 'another-game files';
const kEarlierDownloads = 'vossik-downloads';

function siteBytes(folder) {
  return fs.readdirSync(folder, { recursive: true }).map((name) => path.join(folder, name))
    .filter((file) => fs.statSync(file).isFile()).reduce((n, file) => n + fs.statSync(file).size, 0);
}

// The site as served, every file dated `age` milliseconds ago; a new build says `version`.
function putBuild(folder, age, version) {
  fs.rmSync(folder, { recursive: true, force: true });
  fs.cpSync(site, folder, { recursive: true });
  const current = /<footer>Vossik ([^<]+)<\/footer>/.exec(
    fs.readFileSync(path.join(folder, 'index.html'), 'utf8'))[1];
  if (version) {
    for (const name of ['index.html', 'service-worker.js']) {
      const file = path.join(folder, name);
      fs.writeFileSync(file, fs.readFileSync(file, 'utf8').split(current).join(version));
    }
  }
  const when = new Date(Date.now() - age);
  for (const name of fs.readdirSync(folder, { recursive: true })) {
    fs.utimesSync(path.join(folder, name), when, when);
  }
  return version || current;
}

async function visit(page, url) {
  await page.goto(url);
  await page.locator('#play').waitFor({ state: 'visible', timeout: 30000 });
  return page.evaluate(() => document.querySelector('footer').textContent);
}

// Once the worker in charge has kept its files and the page its downloads.
async function settled(page) {
  await page.evaluate(() => navigator.serviceWorker.ready);
  await waitUntil(page, 'the worker in charge and the downloads kept', async () => {
    const names = await caches.keys();
    const downloads = names.find((name) => name.endsWith(' downloads'));
    return navigator.serviceWorker.controller !== null && downloads !== undefined &&
           (await (await caches.open(downloads)).keys()).length === 2;
  }, null, 15000);
}

async function main() {
  const served = path.join(work, 'served');
  const oldVersion = putBuild(served, 30 * kDay);
  const server = await serveFolder(served, { lastModified: true });
  const browser = await launch();
  try {
    const { page, problems } = await openPage(browser, server, {}, 'returning player');
    assert.equal(await visit(page, server.url), `Vossik ${oldVersion}`);
    // Another game on the same origin keeps a cache of its own; an earlier
    // build of this game kept its downloads under the name it used then.
    await page.evaluate(async (names) => {
      for (const name of names) {
        await (await caches.open(name)).put('/another-game/', new Response('another game'));
      }
    }, [kOtherCache, kEarlierDownloads]);
    await settled(page);
    // A second visit of the same build: the downloads are stored once, not
    // by the page and again by the worker it now goes through.
    assert.equal(await visit(page, server.url), `Vossik ${oldVersion}`);
    await settled(page);
    await page.waitForTimeout(300);  // a copy the worker would keep is written by now
    const { usage } = await page.evaluate(() => navigator.storage.estimate());
    const once = siteBytes(served);
    console.log(`storage after two visits: ${usage} bytes (the site: ${once} bytes)`);
    assert.ok(usage < once * 1.25, `${usage} bytes stored for a site of ${once}`);

    const newVersion = putBuild(served, 0, '9.9.9');
    assert.equal(await visit(page, server.url), `Vossik ${newVersion}`,
                 'the new build shows on the second visit');
    await settled(page);
    // The new worker has taken over once the old build's files are let go.
    await waitUntil(page, 'the new build\'s worker in charge', async ([now, old]) => {
      const names = await caches.keys();
      return names.some((name) => name.includes(` files ${now}-`)) &&
             !names.some((name) => name.includes(` files ${old}-`));
    }, [newVersion, oldVersion]);
    const names = await page.evaluate(() => caches.keys());
    assert.ok(names.includes(kOtherCache), `another game's cache is kept: ${names}`);
    assert.ok(!names.includes(kEarlierDownloads), `an earlier build's cache is let go: ${names}`);
    // The new files were played, not only shown: the game starts.
    await page.click('#play');
    await waitUntil(page, 'the title screen', () => window.vossikTest.frames >= 3);

    assert.deepEqual(problems, []);
  } finally {
    await browser.close();
    server.close();
  }
}

runMain(main);
