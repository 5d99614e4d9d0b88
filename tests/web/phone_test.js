// The page on a phone, by touch alone, in portrait and in landscape: the start
// card, then whole games through the on-screen controls found by their
// accessible names (a throw that hits, a pause ended, a won game and Play
// again, a lost game and Quit), and the game held while the page is hidden.
// Usage: node phone_test.js --site SITE_DIR [--shots DIR] [--chromium PATH]
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { serveFolder } = require('./static_server');
const { option, launch, waitFor, pagePoint, openPage, runMain, kStartButton, clickIntoPlay } = require('./page_tools');

const site = path.resolve(option('--site'));
const shots = path.resolve(option('--shots', site));

const kPauseButton = { x: 712, y: 525, radius: 15 };
const kPhone = { isMobile: true, hasTouch: true, deviceScaleFactor: 3 };
const kMinimumControl = 44;  // CSS pixels

// Fingers on the screen through the DevTools protocol: touches held as long as we like.
class Fingers {
  constructor(cdp) {
    this.cdp = cdp;
    this.down = new Map();
  }
  // A start lists every finger down; an end lists the fingers that leave.
  async send(type, points) {
    const touchPoints = points.map(([id, at]) => ({ id, x: at.x, y: at.y }));
    await this.cdp.send('Input.dispatchTouchEvent', { type, touchPoints });
  }
  async press(id, at) {
    this.down.set(id, at);
    await this.send('touchStart', [...this.down]);
  }
  async lift(id) {
    const at = this.down.get(id);
    this.down.delete(id);
    await this.send('touchEnd', [[id, at]]);
  }
}

async function centreOf(page, label) {
  const box = await page.getByRole('button', { name: label, exact: true }).boundingBox();
  assert.ok(box, `the ${label} button is shown`);
  return { x: box.x + box.width / 2, y: box.y + box.height / 2, box };
}

async function tap(fingers, page, label) {
  const { x, y } = await centreOf(page, label);
  await fingers.press(9, { x, y });
  await fingers.lift(9);
}

const count = (sounds, name) => sounds.filter((s) => s === name).length;
const sounds = (page) => page.evaluate(() => window.vossikTest.sounds);

// Each control at least 44 CSS pixels, inside the window and clear of the picture.
async function checkControlsPlaced(page, name) {
  const screen = await page.locator('#screen').boundingBox();
  const viewport = page.viewportSize();
  const labels = ['Up', 'Down', 'Throw', 'Mute', 'Full screen'];
  for (const label of labels) {
    const { box } = await centreOf(page, label);
    assert.ok(box.width >= kMinimumControl && box.height >= kMinimumControl,
              `${name}: ${label} is ${box.width}x${box.height} CSS px`);
    assert.ok(box.x >= 0 && box.y >= 0 && box.x + box.width <= viewport.width &&
              box.y + box.height <= viewport.height, `${name}: ${label} is on the screen`);
    const overlaps = box.x < screen.x + screen.width && screen.x < box.x + box.width &&
                     box.y < screen.y + screen.height && screen.y < box.y + box.height;
    assert.ok(!overlaps, `${name}: ${label} lies outside the picture ${JSON.stringify(screen)}`);
  }
}

async function startCard(browser, server, viewport, name) {
  const { page, problems, context } = await openPage(browser, server,
                                                     { ...kPhone, viewport }, name);
  await page.goto(server.url);
  const play = page.getByRole('button', { name: 'Tap to play' });
  await play.waitFor({ state: 'visible', timeout: 30000 });
  await page.screenshot({ path: path.join(shots, `phone-${name}-start.png`) });
  // The card is no wider than the screen, and scrolling brings every part of it into view.
  const card = await page.evaluate(() => {
    const panel = document.getElementById('panel');
    const rect = document.getElementById('card').getBoundingClientRect();
    panel.scrollTop = panel.scrollHeight;
    const button = document.getElementById('play').getBoundingClientRect();
    return { left: rect.left, right: rect.right, buttonBottom: button.bottom,
             turn: !document.getElementById('turn').hidden,
             footer: document.querySelector('footer').textContent };
  });
  assert.ok(card.left >= 0 && card.right <= viewport.width, `${name}: the card fits across`);
  assert.ok(card.buttonBottom <= viewport.height, `${name}: scrolled, Tap to play is in view`);
  assert.match(card.footer, /^Vossik \d+\.\d+\.\d+$/, 'the footer names the version');
  assert.equal(card.turn, viewport.height > viewport.width,
               `${name}: the card suggests turning the phone only in portrait`);
  return { page, problems, context };
}

async function playByTouch(browser, server, viewport, name) {
  const { page, problems, context } = await startCard(browser, server, viewport, name);
  const fingers = new Fingers(await context.newCDPSession(page));
  await page.evaluate(() => {
    window.keysSent = [];
    for (const [kind, fn] of [['press', '_vossik_press_key'], ['release', '_vossik_release_key']]) {
      Module[fn](0);  // emscripten puts its own function in place at the first call; 0 is no key
      const send = Module[fn];
      Module[fn] = (code) => { window.keysSent.push(`${kind} ${code}`); send(code); };
    }
  });
  await tap(fingers, page, 'Tap to play');
  await waitFor(page, 'the info screen', () => window.vossikTest.screen === 'info');
  const start = await pagePoint(page, kStartButton.x, kStartButton.y);
  await fingers.press(1, start);
  await fingers.lift(1);
  await waitFor(page, 'the play screen', () => window.vossikTest.screen === 'game');
  await checkControlsPlaced(page, name);
  await page.screenshot({ path: path.join(shots, `phone-${name}-play.png`) });

  // Hold Throw, tap Up with another finger, let go of Throw: a rock is thrown.
  const throwAt = await centreOf(page, 'Throw');
  const upAt = await centreOf(page, 'Up');
  await fingers.press(1, throwAt);
  await fingers.press(2, upAt);
  await fingers.lift(2);
  await page.waitForTimeout(300);
  await fingers.lift(1);
  await waitFor(page, 'a throw', () => window.vossikTest.sounds.includes('boyshoot.wav'));
  const sent = await page.evaluate(() => window.keysSent);
  assert.deepEqual(sent.slice(0, 4), ['press 57', 'press 200', 'release 200', 'release 57'],
                   `${name}: Up is tapped while Throw is held: ${sent}`);
  // Aimed at the top, short throws hit the man wherever he is.
  await tap(fingers, page, 'Up');
  const throwOnce = async () => {
    await fingers.press(1, throwAt);
    await page.waitForTimeout(250);
    await fingers.lift(1);
    await page.waitForTimeout(150);
  };
  for (let shot = 0; shot < 10 && !(await sounds(page)).includes('manhit.wav'); ++shot) {
    await throwOnce();
  }
  await waitFor(page, 'a rock that hits', () => window.vossikTest.sounds.includes('manhit.wav'));

  // A tap just outside the small pause button still presses it; Play on ends the pause.
  const nearPause = await pagePoint(page, kPauseButton.x + 12, kPauseButton.y + 12);
  await fingers.press(1, nearPause);
  await fingers.lift(1);
  await waitFor(page, 'the pause', () => window.vossikTest.prompt === 'pause');
  await page.screenshot({ path: path.join(shots, `phone-${name}-pause.png`) });
  assert.equal(await page.getByRole('button', { name: 'Play again' }).isVisible(), false);
  await tap(fingers, page, 'Play on');
  await waitFor(page, 'play on', () => window.vossikTest.prompt === '');

  // Throw again and again until the man is driven off.
  for (let shot = 0; shot < 60; ++shot) {
    if (await page.evaluate(() => window.vossikTest.sounds.includes('youwin.wav'))) break;
    await throwOnce();
  }
  await waitFor(page, 'the won panel', () => window.vossikTest.prompt === 'end');
  await page.screenshot({ path: path.join(shots, `phone-${name}-won.png`) });
  const heardWin = await sounds(page);
  await tap(fingers, page, 'Play again');
  await waitFor(page, 'a new game', () => window.vossikTest.prompt === '');

  // Nobody throws: the dog is lost; Quit ends the run.
  await waitFor(page, 'the lost panel', () => window.vossikTest.prompt === 'end', null, 30000);
  const heard = await sounds(page);
  assert.equal(count(heard, 'dogdead.wav'), count(heardWin, 'dogdead.wav') + 1,
               `${name}: the game was lost`);
  assert.equal(count(heard, 'youwin.wav'), count(heardWin, 'youwin.wav'));
  await page.screenshot({ path: path.join(shots, `phone-${name}-lost.png`) });
  await tap(fingers, page, 'Quit');
  await waitFor(page, 'the end of the run', () => window.vossikTest.ended, null, 5000);
  assert.equal(await page.evaluate(() => window.vossikTest.status), 0);
  assert.deepEqual(problems, [], `${name}: no console error or failed load`);
  await context.close();
}

// The page hidden (another tab in front, the phone locked): no frame passes, the
// sound is suspended and a held key is let go; shown again, the game goes on from
// the frame it held. Headless Chromium keeps every tab visible, so the page is
// told it is hidden as the browser tells it: document.hidden and a
// visibilitychange event.
async function holdWhileHidden(browser, server) {
  const { page, problems, context } = await openPage(browser, server, {}, 'hidden');
  await page.goto(server.url);
  await page.locator('#play').waitFor({ state: 'visible', timeout: 30000 });
  await page.click('#play');
  await clickIntoPlay(page);
  // Space held as the page goes away; its release is never reported.
  await page.keyboard.down('Space');
  await page.waitForTimeout(300);
  const setHidden = (hidden) => page.evaluate((value) => {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => value });
    Object.defineProperty(document, 'visibilityState', { configurable: true,
                                                         get: () => (value ? 'hidden' : 'visible') });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
  await setHidden(true);
  await page.waitForTimeout(300);  // the frame in flight ends
  const held = await page.evaluate(() => window.vossikTest.frames);
  await page.waitForTimeout(1000);
  const after = await page.evaluate(() => ({ frames: window.vossikTest.frames,
                                             audio: window.vossikTest.audioState }));
  assert.equal(after.frames, held, 'no frame passes while the page is hidden');
  assert.equal(after.audio, 'suspended', 'the sound is suspended while hidden');
  assert.ok(!(await sounds(page)).includes('boyshoot.wav'), 'nothing thrown while hidden');
  await setHidden(false);
  await waitFor(page, 'the game going on', (n) => window.vossikTest.frames > n + 2, held);
  // Space was let go when the page was hidden, so the rock it gathered flies, and is heard.
  await waitFor(page, 'the held Space let go', () => window.vossikTest.sounds.includes(
    'boyshoot.wav'), null, 3000);
  await waitFor(page, 'the sound let out again', () => window.vossikTest.audioState === 'running',
                null, 3000);
  assert.deepEqual(problems, []);
  await context.close();
}

async function main() {
  fs.mkdirSync(shots, { recursive: true });
  const server = await serveFolder(site);
  const browser = await launch();
  try {
    await Promise.all([
      playByTouch(browser, server, { width: 390, height: 844 }, 'portrait'),
      playByTouch(browser, server, { width: 844, height: 390 }, 'landscape'),
      holdWhileHidden(browser, server),
      ...[{ width: 667, height: 375 }, { width: 740, height: 360 }].map(async (viewport) => {
        const { context } = await startCard(browser, server, viewport,
                                            `${viewport.width}x${viewport.height}`);
        await context.close();
      }),
    ]);
    console.log(`phone screenshots: ${shots}/phone-*.png`);
  } finally {
    await browser.close();
    server.close();
  }
}

runMain(main);
