// Keys tapped while the title and the info screen run (they read no keys) must not
// reach play: Escape and Space tapped on both, then the start button; play goes on,
// no rock is thrown and the run does not end. Then Escape in play still ends it.
// Usage: node keys_before_play_test.js --site SITE_DIR [--chromium PATH]
'use strict';

const assert = require('node:assert/strict');
const path = require('node:path');
const { serveFolder } = require('./static_server');
const { option, launch, waitFor, pagePoint, openPage, runMain, kStartButton } = require('./page_tools');

const site = path.resolve(option('--site'));

// Escape and Space, each pressed and let go well within a frame, a few times over.
async function tapEscapeAndSpace(page) {
  for (let round = 0; round < 3; ++round) {
    await page.keyboard.press('Escape');
    await page.waitForTimeout(120);
    await page.keyboard.press('Space');
    await page.waitForTimeout(120);
  }
}

const playFrames = (page) => page.evaluate(
  () => window.vossikTest.passTimes.filter(([screen]) => screen === 'game').length);

async function main() {
  const server = await serveFolder(site);
  const browser = await launch();
  try {
    const { page, problems } = await openPage(browser, server, {}, 'keys before play');
    await page.goto(server.url);
    await page.locator('#play').waitFor({ state: 'visible', timeout: 30000 });
    await page.click('#play');

    await waitFor(page, 'the title screen', () => window.vossikTest.screen === 'entry');
    await tapEscapeAndSpace(page);
    await waitFor(page, 'the info screen', () => window.vossikTest.screen === 'info');
    await tapEscapeAndSpace(page);
    // The last taps outlive a frame of the info screen before the click.
    const framesAtLastTap = await page.evaluate(() => window.vossikTest.frames);
    await waitFor(page, 'two frames after the last tap', (n) => window.vossikTest.frames >= n + 2,
                  framesAtLastTap, 5000);

    const start = await pagePoint(page, kStartButton.x, kStartButton.y);
    await page.mouse.click(start.x, start.y);
    await waitFor(page, 'the play screen or the end of the run',
                  () => window.vossikTest.screen === 'game' || window.vossikTest.ended);
    assert.equal(await page.evaluate(() => window.vossikTest.ended), false,
                 'the run ended as play started: a key tapped before play reached it');
    const first = await playFrames(page);
    await waitFor(page, 'ten play frames after the first',
                  (n) => window.vossikTest.passTimes.filter(([s]) => s === 'game').length >= n + 10 ||
                         window.vossikTest.ended, first, 10000);
    const state = await page.evaluate(() => ({ ended: window.vossikTest.ended,
                                               screen: window.vossikTest.screen,
                                               sounds: window.vossikTest.sounds }));
    assert.equal(state.ended, false, 'an Escape tapped before play ended the run');
    assert.equal(state.screen, 'game');
    assert.ok(!state.sounds.includes('boyshoot.wav'),
              `a Space tapped before play threw a rock: ${state.sounds}`);

    // The keyboard still reaches play: Escape held for a few frames ends the run.
    await page.keyboard.down('Escape');
    await page.waitForTimeout(300);
    await page.keyboard.up('Escape');
    await waitFor(page, 'the end of the run after Escape in play', () => window.vossikTest.ended,
                  null, 5000);
    assert.equal(await page.evaluate(() => window.vossikTest.status), 0);
    assert.deepEqual(problems, [], 'no console error, failed load or load from elsewhere');
    console.log(`ok: ${await playFrames(page)} play frames, no rock, ended by Escape in play`);
  } finally {
    await browser.close();
    server.close();
  }
}

runMain(main);
