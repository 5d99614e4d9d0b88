// The page keeps the player's settings as the desktop game does, in the page's
// storage: a moved throw key throws (and Space, given up, does not); M in play
// silences every sound, the Mute button says so, and a reload keeps both; the
// Mute button itself goes through the same settings.
// Usage: node settings_test.js --site SITE_DIR [--chromium PATH]
'use strict';

const assert = require('node:assert/strict');
const path = require('node:path');
const { serveFolder } = require('./static_server');
const { option, launch, waitFor, openPage, runMain, clickIntoPlay } = require('./page_tools');

const site = path.resolve(option('--site'));

const sound = (page) => page.evaluate(() => ({
  gain: VossikPage.output().gain.value,
  button: document.getElementById('mute').textContent,
  kept: localStorage.getItem('vossik.settings') || '',
}));

const rocks = (page) => page.evaluate(
  () => window.vossikTest.sounds.filter((name) => name === 'boyshoot.wav').length);

// Down for three frames, up, and three frames more.
async function hold(page, key) {
  const frames = await page.evaluate(() => window.vossikTest.frames);
  await page.keyboard.down(key);
  await waitFor(page, `three frames with ${key} down`, (n) => window.vossikTest.frames >= n + 3,
                frames, 5000);
  await page.keyboard.up(key);
  await waitFor(page, `three frames after ${key}`, (n) => window.vossikTest.frames >= n + 6,
                frames, 5000);
}

async function loaded(page, server) {
  await page.goto(server.url);
  await page.locator('#play').waitFor({ state: 'visible', timeout: 30000 });
}

async function main() {
  const server = await serveFolder(site);
  const browser = await launch();
  try {
    const { page, problems } = await openPage(browser, server, {}, 'settings');
    await loaded(page, server);
    await page.evaluate(() => localStorage.setItem('vossik.settings', 'key_throw = W\n'));
    await loaded(page, server);
    assert.deepEqual(await sound(page), { gain: 1, button: 'Mute', kept: 'key_throw = W\n' });
    await page.click('#play');
    await clickIntoPlay(page);
    await hold(page, 'Space');
    assert.equal(await rocks(page), 0, 'Space still throws');
    await hold(page, 'KeyW');
    assert.equal(await rocks(page), 1, 'W does not throw');

    await page.keyboard.press('KeyM');
    await waitFor(page, 'the sound off', () => VossikPage.output().gain.value === 0, null, 5000);
    let now = await sound(page);
    assert.equal(now.button, 'Sound on');
    assert.match(now.kept, /^key_throw = W\n/);
    assert.match(now.kept, /\nmute = yes\n/);
    for (let i = 0; i < 3; ++i) await page.keyboard.press('Digit9');  // 70 %, and heard again
    await waitFor(page, 'the volume at 70 %',
                  () => Math.abs(VossikPage.output().gain.value - 0.7) < 1e-6, null, 5000);
    await page.keyboard.press('KeyM');
    await waitFor(page, 'the sound off again', () => VossikPage.output().gain.value === 0, null,
                  5000);
    assert.equal(await page.evaluate(() => window.vossikTest.screen), 'game',
                 'the sound keys reached the game');

    // Kept across a reload, and the Mute button goes through the same settings.
    await loaded(page, server);
    await waitFor(page, 'the kept settings applied',
                  () => document.getElementById('mute').textContent === 'Sound on', null, 10000);
    now = await sound(page);
    assert.equal(now.gain, 0);
    assert.match(now.kept, /\nvolume = 70\n/);
    await page.click('#play');  // the toolbar with its Mute shows with the game
    await waitFor(page, 'the title screen', () => window.vossikTest.screen === 'entry');
    await page.click('#mute');
    now = await sound(page);
    assert.equal(now.button, 'Mute');
    assert.ok(Math.abs(now.gain - 0.7) < 1e-6, `gain ${now.gain}`);
    assert.match(now.kept, /\nmute = no\n/);
    assert.deepEqual(problems, [], 'no console error, failed load or load from elsewhere');
    console.log('ok: the moved key throws; no sound and the volume kept across a reload');
  } finally {
    await browser.close();
    server.close();
  }
}

runMain(main);
