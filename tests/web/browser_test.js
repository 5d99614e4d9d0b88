// The game's page in a real browser (the system's Chromium, headless, 1280x720).
// Four runs at once: one with the mouse and keys (start, the title, the start
// button where the letterbox puts it, a throw, the canvas's pixels, full screen,
// Escape), one by touch on a high-density screen, one with a game controller,
// and one on a browser whose canvas cannot draw (the error shown, the run ended).
// Usage: node browser_test.js --site SITE_DIR --data DATA_DIR [--shots DIR] [--chromium PATH]
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { serveFolder } = require('./static_server');
const { readBmp } = require('./bmp');
const { option, launch, waitFor, pagePoint, openPage, runMain, kStartButton, clickIntoPlay } = require('./page_tools');

const site = path.resolve(option('--site'));
const shots = path.resolve(option('--shots', site));
const dataDir = path.resolve(option('--data'));

const kWidth = 800;
const kHeight = 600;
const kExitButton = { x: 95, y: 517 };    // play's exit button

// The frame as the canvas holds it, scaled back to game pixels.
async function canvasFrame(page) {
  return page.evaluate(([w, h]) => {
    const canvas = document.getElementById('screen');
    const scale = canvas.width / w;
    const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    const out = new Array(w * h);
    for (let y = 0; y < h; ++y) {
      for (let x = 0; x < w; ++x) {
        const i = ((y * scale) * canvas.width + x * scale) * 4;
        out[y * w + x] = (data[i] << 16) | (data[i + 1] << 8) | data[i + 2];
      }
    }
    return { scale, width: canvas.width, height: canvas.height, pixels: out };
  }, [kWidth, kHeight]);
}

async function canvasPlace(page) {
  return page.evaluate(() => {
    const canvas = document.getElementById('screen');
    const r = canvas.getBoundingClientRect();
    return { left: r.left, top: r.top, width: r.width, height: r.height,
             storeWidth: canvas.width, whole: canvas.classList.contains('whole'),
             rendering: getComputedStyle(canvas).imageRendering };
  });
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

async function startGame(page, server, name) {
  await page.goto(server.url);
  await page.locator('#play').waitFor({ state: 'visible', timeout: 30000 });
  if (name) await page.screenshot({ path: path.join(shots, `web-${name}.png`) });
  await page.click('#play');
}

async function endText(page) {
  return page.evaluate(() => ({ status: window.vossikTest.status,
                                messages: window.vossikTest.messages,
                                text: document.getElementById('ended').textContent,
                                again: !document.getElementById('again').hidden }));
}

async function playWithMouseAndKeys(browser, server) {
  const { page, problems } = await openPage(browser, server, {}, 'mouse and keys');
  await startGame(page, server, 'start');
  const loaded = await page.evaluate(() => document.getElementById('progress').value);
  assert.equal(loaded, 1, 'the progress bar followed the data to its end');

  await waitFor(page, 'the title screen', () => window.vossikTest.frames >= 30);
  await page.screenshot({ path: path.join(shots, 'web-title.png') });
  const titleCursor = await page.evaluate(() => document.getElementById('stage').style.cursor);
  assert.equal(titleCursor, 'none', 'the title screen hides the pointer');
  await waitFor(page, 'the info screen', () => window.vossikTest.screen === 'info');
  await page.waitForTimeout(300);
  await page.screenshot({ path: path.join(shots, 'web-info.png') });
  const infoCursor = await page.evaluate(() => document.getElementById('stage').style.cursor);
  assert.equal(infoCursor, '', 'the info screen shows the pointer');

  // 1280x720: the game's 960x720 box in the middle, no whole multiple above 1.
  const place = await canvasPlace(page);
  assert.deepEqual([place.left, place.top, place.width, place.height, place.storeWidth],
                   [160, 0, 960, 720, 800]);

  const start = await pagePoint(page, kStartButton.x, kStartButton.y);
  await page.mouse.move(start.x, start.y);
  await page.mouse.down();
  await page.mouse.up();
  await waitFor(page, 'the play screen', () => window.vossikTest.screen === 'game');
  const heard = await page.evaluate(() => window.vossikTest.sounds);
  assert.ok(heard.includes('click.wav'), `the start button's click is heard: ${heard}`);

  // The game's keys are kept from the browser; others are left alone.
  await page.evaluate(() => {
    window.keptFromBrowser = {};
    window.addEventListener('keydown', (e) => { window.keptFromBrowser[e.code] = e.defaultPrevented; });
  });
  for (const key of ['ArrowUp', 'ArrowDown', 'F1', 'KeyA']) await page.keyboard.press(key);

  // Hold Space for a few frames, then let go: the boy throws.
  await page.keyboard.down('Space');
  await page.waitForTimeout(600);
  await page.keyboard.up('Space');
  await waitFor(page, 'the throw', () => window.vossikTest.sounds.includes('boyshoot.wav'), null,
                5000);
  await page.waitForTimeout(150);
  await page.screenshot({ path: path.join(shots, 'web-play.png') });
  const state = await page.evaluate(() => ({ screen: window.vossikTest.screen,
                                             audio: window.vossikTest.audioState,
                                             kept: window.keptFromBrowser }));
  assert.equal(state.screen, 'game');
  assert.equal(state.audio, 'running', 'the sound is let out');
  assert.deepEqual(state.kept, { ArrowUp: true, ArrowDown: true, F1: true, Space: true,
                                 KeyA: false });

  // Taps far shorter than a frame are each seen once, so each throws a rock.
  const throwsSoFar = await page.evaluate(
    () => window.vossikTest.sounds.filter((s) => s === 'boyshoot.wav').length);
  for (let tap = 0; tap < 3; ++tap) {
    await page.keyboard.press('Space');
    await page.waitForTimeout(250);
  }
  await waitFor(page, 'three more throws', (before) => window.vossikTest.sounds.filter(
    (s) => s === 'boyshoot.wav').length === before + 3, throwsSoFar, 3000);

  // Where nothing moves, the canvas holds the play background's own colours.
  const frame = await canvasFrame(page);
  const background = readBmp(path.join(dataDir, 'background_game.bmp'));
  let same = 0;
  let samples = 0;
  for (let y = 10; y < 200; y += 7) {
    for (let x = 10; x < 790; x += 13) {
      samples += 1;
      if (frame.pixels[y * kWidth + x] === background.at(x, y)) same += 1;
    }
  }
  assert.ok(same >= samples * 0.9,
            `the upper play screen is the play background (${same} of ${samples} points)`);

  // A page of twice the game's size (and the toolbar's strip above) holds it at exactly 2x,
  // pixelated.
  await page.setViewportSize({ width: 1600, height: 1248 });
  await page.waitForTimeout(250);
  const doubled = await canvasPlace(page);
  assert.deepEqual([doubled.left, doubled.top, doubled.width, doubled.storeWidth, doubled.whole,
                    doubled.rendering], [0, 48, 1600, 1600, true, 'pixelated']);
  await page.setViewportSize({ width: 1280, height: 720 });

  // Alt+Enter and the page's button each toggle the browser's full screen.
  const fullscreen = () => page.evaluate(() => document.fullscreenElement !== null);
  const toggles = [];
  for (const toggle of [() => page.keyboard.press('Alt+Enter'), () => page.keyboard.press('Alt+Enter'),
                        () => page.click('#fullscreen'), () => page.click('#fullscreen')]) {
    await toggle();
    await page.waitForTimeout(200);
    toggles.push(await fullscreen());
  }
  assert.deepEqual(toggles, [true, false, true, false], 'full screen on, off, on, off');

  await page.keyboard.press('Escape');
  await waitFor(page, 'the end of the run', () => window.vossikTest.ended, null, 5000);
  await page.screenshot({ path: path.join(shots, 'web-ended.png') });
  const end = await endText(page);
  assert.equal(end.status, 0, 'Escape ends the program normally');
  assert.match(end.text, /has ended\./);
  assert.ok(end.again, 'the page offers to play again');
  assert.deepEqual(problems, [], 'no console error, failed load or load from elsewhere');

  const times = await page.evaluate(() => window.vossikTest.passTimes);
  const title = times.filter(([screen]) => screen === 'entry').map(([, t]) => t);
  const periods = title.slice(1).map((t, i) => t - title[i]);
  return { firstFrame: await page.evaluate(() => window.vossikTest.clickToFirstFrameMs),
           medianPeriod: median(periods), worstPeriod: Math.max(...periods),
           periods: periods.length };
}

async function playByTouch(browser, server) {
  // A phone-like screen: two device pixels to a CSS pixel.
  const { page, problems } = await openPage(browser, server,
                                            { hasTouch: true, deviceScaleFactor: 2 }, 'touch');
  await startGame(page, server);
  await waitFor(page, 'the info screen', () => window.vossikTest.screen === 'info');
  const place = await canvasPlace(page);
  assert.deepEqual([place.left, place.width, place.storeWidth], [160, 960, 1600],
                   'the box in device pixels holds the game at 2x, then scaled smoothly');
  const start = await pagePoint(page, kStartButton.x, kStartButton.y);
  await page.touchscreen.tap(start.x, start.y);
  await waitFor(page, 'the play screen', () => window.vossikTest.screen === 'game');
  await page.waitForTimeout(300);
  const exit = await pagePoint(page, kExitButton.x, kExitButton.y);
  await page.touchscreen.tap(exit.x, exit.y);
  await waitFor(page, 'the end of the run', () => window.vossikTest.ended, null, 5000);
  const end = await endText(page);
  assert.equal(end.status, 0, 'the exit button ends the program normally');
  assert.equal((await page.evaluate(() => window.vossikTest.sounds)).filter(
    (s) => s === 'click.wav').length, 2, 'one click for each button tapped');
  assert.deepEqual(problems, []);
}

// A game controller in the browser's standard layout, plugged in once play has
// begun: A throws, Start ends a pause, pulled out while A is held it lets go
// (and the rock flies), plugged in again Back quits. The page's Gamepad API is
// stood in for, as headless Chromium has no controllers.
async function playWithGamepad(browser, server) {
  const { page, problems, context } = await openPage(browser, server, {}, 'gamepad');
  await context.addInitScript(() => {
    const buttons = Array.from({ length: 17 }, () => ({ pressed: false, value: 0 }));
    const pad = { id: 'test pad', index: 0, connected: true, mapping: 'standard', timestamp: 0,
                  axes: [0, 0, 0, 0], buttons };
    window.testPad = {
      plugged: false,
      hold(button, down) { buttons[button] = { pressed: down, value: down ? 1 : 0 }; },
    };
    navigator.getGamepads = () => (window.testPad.plugged ? [pad] : []);
  });
  await startGame(page, server);
  await clickIntoPlay(page);
  const throws = () => page.evaluate(
    () => window.vossikTest.sounds.filter((s) => s === 'boyshoot.wav').length);
  const kA = 0, kBack = 8, kStart = 9;

  // The browser tells the page of a controller once it is used.
  await page.evaluate(() => window.dispatchEvent(new Event('gamepadconnected')));
  await page.evaluate((a) => { window.testPad.plugged = true; window.testPad.hold(a, true); }, kA);
  await page.waitForTimeout(400);
  await page.evaluate((a) => window.testPad.hold(a, false), kA);
  await waitFor(page, 'a throw with A', () => window.vossikTest.sounds.includes('boyshoot.wav'));

  const pause = await pagePoint(page, 712, 525);
  await page.mouse.click(pause.x, pause.y);
  await waitFor(page, 'the pause', () => window.vossikTest.prompt === 'pause');
  await page.evaluate((b) => window.testPad.hold(b, true), kStart);
  await waitFor(page, 'Start ends the pause', () => window.vossikTest.prompt === '');
  await page.evaluate((b) => window.testPad.hold(b, false), kStart);

  const before = await throws();
  await page.evaluate((a) => window.testPad.hold(a, true), kA);
  await page.waitForTimeout(400);
  await page.evaluate((a) => { window.testPad.plugged = false; window.testPad.hold(a, false); }, kA);
  await waitFor(page, 'the pulled-out pad lets go of A', (n) => window.vossikTest.sounds.filter(
    (s) => s === 'boyshoot.wav').length === n + 1, before, 5000);

  await page.evaluate((b) => { window.testPad.plugged = true; window.testPad.hold(b, true); },
                      kBack);
  await waitFor(page, 'Back quits', () => window.vossikTest.ended, null, 5000);
  assert.equal((await endText(page)).status, 0);
  assert.deepEqual(problems, []);
}

// The cards by a controller: A presses the focused button ("Watch the game"
// for a link to a recorded game), Back stops the watching, and Start on the
// end card presses its first button (the page starts again).
async function gamepadOnTheCards(browser, server) {
  const { page, problems, context } = await openPage(browser, server, {}, 'gamepad cards');
  await context.addInitScript(() => {
    const buttons = Array.from({ length: 17 }, () => ({ pressed: false, value: 0 }));
    const pad = { id: 'test pad', index: 0, connected: true, mapping: 'standard', timestamp: 0,
                  axes: [0, 0, 0, 0], buttons };
    window.testPad = {
      plug() { window.dispatchEvent(Object.assign(new Event('gamepadconnected'), { gamepad: pad })); },
      hold(button, down) { buttons[button] = { pressed: down, value: down ? 1 : 0 }; },
    };
    navigator.getGamepads = () => [pad];
  });
  const kA = 0, kBack = 8, kStart = 9;
  const tap = async (button) => {
    await page.evaluate((b) => window.testPad.hold(b, true), button);
    await page.waitForTimeout(200);
    await page.evaluate((b) => window.testPad.hold(b, false), button);
  };
  await page.goto(server.url);
  const script = fs.readFileSync(path.join(__dirname, '..', '..', 'bench', 'one_minute_game.txt'));
  const fragment = await page.evaluate((bytes) => VossikLink.encode(new Uint8Array(bytes)),
                                       [...script]);
  await page.goto(server.url + fragment);
  await page.locator('#watch').waitFor({ state: 'visible', timeout: 30000 });
  await page.evaluate(() => window.testPad.plug());
  await tap(kA);
  await waitFor(page, 'A watches the game', () => window.vossikTest.running === 'watch', null, 5000);
  await waitFor(page, 'the watched play', () => window.vossikTest.screen === 'game', null, 20000);
  await page.evaluate((b) => window.testPad.hold(b, true), kBack);
  await waitFor(page, 'Back stops watching', () => window.vossikTest.ended, null, 5000);
  await page.evaluate((b) => window.testPad.hold(b, false), kBack);
  assert.equal(await page.evaluate(() => document.activeElement.id), 'watch',
               'the end card\'s first button has the focus');
  await page.evaluate(() => { window.beforeStart = true; });
  await tap(kStart);
  await waitFor(page, 'Start watches again', () => !window.beforeStart ||
                window.vossikTest.running === 'watch', null, 5000);
  assert.deepEqual(problems, []);
  await context.close();
}

async function failToDraw(browser, server) {
  const { page, problems, context } = await openPage(browser, server, {}, 'no canvas');
  await context.addInitScript(() => { HTMLCanvasElement.prototype.getContext = () => null; });
  await startGame(page, server);
  await waitFor(page, 'the end of the run', () => window.vossikTest.ended, null, 10000);
  await page.screenshot({ path: path.join(shots, 'web-no-canvas.png') });
  const end = await endText(page);
  assert.equal(end.status, 1);
  assert.match(end.text, /ended with an error/);
  assert.ok(end.messages.some((m) => /display.*canvas/.test(m)), `the cause: ${end.messages}`);
  assert.ok(end.again);
  assert.equal(await page.evaluate(() => window.vossikTest.frames), 0, 'no frame was run');
  // The cause is the one console error here.
  assert.equal(problems.length, 1, problems.join('\n'));
  assert.match(problems[0], /console error: vossik: .*canvas/);
}

async function main() {
  fs.mkdirSync(shots, { recursive: true });
  const server = await serveFolder(site);
  const browser = await launch();
  try {
    const [figures] = await Promise.all([playWithMouseAndKeys(browser, server),
                                         playByTouch(browser, server),
                                         playWithGamepad(browser, server),
                                         gamepadOnTheCards(browser, server),
                                         failToDraw(browser, server)]);
    console.log(`click to first frame: ${figures.firstFrame.toFixed(1)} ms`);
    console.log(`title frame period: median ${figures.medianPeriod.toFixed(1)} ms, worst ` +
                `${figures.worstPeriod.toFixed(1)} ms over ${figures.periods} frames`);
    console.log(`screenshots: ${shots}/web-*.png`);
  } finally {
    await browser.close();
    server.close();
  }
}

runMain(main);
