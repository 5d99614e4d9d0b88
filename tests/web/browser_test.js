// The game's page in a real browser (the system's Chromium, headless, 1280x720):
// start it, wait out the title, click the start button where the letterbox puts
// it, throw a rock, check what the canvas shows, quit with Escape.
// Usage: node browser_test.js --site BUILD_WEB_DIR [--shots DIR]
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { serveFolder } = require('./static_server');
const { readBmp } = require('./bmp');

function option(name, fallback) {
  const i = process.argv.indexOf(name);
  return i > 0 ? process.argv[i + 1] : fallback;
}
const site = path.resolve(option('--site'));
const shots = path.resolve(option('--shots', site));
const chromiumPath = option('--chromium', '/usr/bin/chromium');
const { chromium } = require('playwright-core');

const kWidth = 800;
const kHeight = 600;
const kStartButton = { x: 640, y: 455 };  // the info screen's start button, game pixels

async function waitFor(page, what, predicate, arg, timeout = 30000) {
  try {
    await page.waitForFunction(predicate, arg, { timeout, polling: 50 });
  } catch (error) {
    const state = await page.evaluate(() => ({ ...window.vossikTest, passTimes: undefined }));
    throw new Error(`waiting for ${what}: ${error.message}\npage state: ${JSON.stringify(state)}`);
  }
}

// Where a game pixel is on the page, from where the canvas actually is.
async function pagePoint(page, x, y) {
  const box = await page.locator('#screen').boundingBox();
  return { x: box.x + (x + 0.5) * box.width / kWidth, y: box.y + (y + 0.5) * box.height / kHeight };
}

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
    return { scale, width: canvas.width, pixels: out };
  }, [kWidth, kHeight]);
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

async function main() {
  fs.mkdirSync(shots, { recursive: true });
  const server = await serveFolder(site);
  const browser = await chromium.launch({
    executablePath: chromiumPath,
    headless: true,
    args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
           '--disable-component-update', '--disable-sync'],
  });
  const problems = [];
  try {
    const page = await browser.newPage({ viewport: { width: 1280, height: 720 } });
    page.on('console', (message) => {
      if (message.type() === 'error') problems.push(`console error: ${message.text()}`);
    });
    page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
    page.on('response', (response) => {
      if (response.status() >= 400) problems.push(`${response.status()}: ${response.url()}`);
    });
    const outside = [];
    page.on('request', (request) => {
      if (!request.url().startsWith(server.url)) outside.push(request.url());
    });

    await page.goto(server.url + 'vossik.html');
    await page.locator('#play').waitFor({ state: 'visible', timeout: 30000 });
    await page.screenshot({ path: path.join(shots, 'web-start.png') });
    await page.click('#play');

    await waitFor(page, 'the title screen', () => window.vossikTest.frames >= 30);
    await page.screenshot({ path: path.join(shots, 'web-title.png') });
    await waitFor(page, 'the info screen', () => window.vossikTest.screen === 'info');
    await page.waitForTimeout(300);
    await page.screenshot({ path: path.join(shots, 'web-info.png') });

    const start = await pagePoint(page, kStartButton.x, kStartButton.y);
    await page.mouse.move(start.x, start.y);
    await page.mouse.down();
    await page.mouse.up();
    await waitFor(page, 'the play screen', () => window.vossikTest.screen === 'game');
    const heard = await page.evaluate(() => window.vossikTest.sounds);
    assert.ok(heard.includes('click.wav'), `the start button's click is heard: ${heard}`);

    // Hold Space for a few frames, then let go: the boy throws.
    await page.keyboard.down('Space');
    await page.waitForTimeout(600);
    await page.keyboard.up('Space');
    await waitFor(page, 'the throw', () => window.vossikTest.sounds.includes('boyshoot.wav'), null,
                  5000);
    await page.waitForTimeout(150);
    await page.screenshot({ path: path.join(shots, 'web-play.png') });
    const test = await page.evaluate(() => ({ screen: window.vossikTest.screen,
                                              audio: window.vossikTest.audioState,
                                              scrolled: window.scrollY + window.scrollX }));
    assert.equal(test.screen, 'game');
    assert.equal(test.audio, 'running', 'the sound is let out');
    assert.equal(test.scrolled, 0, 'Space does not scroll the page');

    // Where nothing moves, the canvas holds the play background's own colours.
    const frame = await canvasFrame(page);
    assert.equal(frame.width, kWidth * frame.scale);
    const background = readBmp(path.join(site, 'data', 'background_game.bmp'));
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

    await page.keyboard.press('Escape');
    await waitFor(page, 'the end of the run', () => window.vossikTest.ended, null, 5000);
    const end = await page.evaluate(() => ({ status: window.vossikTest.status,
                                             text: document.getElementById('ended').textContent,
                                             again: !document.getElementById('again').hidden }));
    await page.screenshot({ path: path.join(shots, 'web-ended.png') });
    assert.equal(end.status, 0, 'Escape ends the program normally');
    assert.match(end.text, /has ended/);
    assert.ok(end.again, 'the page offers to play again');
    assert.deepEqual(outside, [], 'the page loads nothing from elsewhere');
    assert.deepEqual(problems, [], 'the console shows no error');

    const times = await page.evaluate(() => window.vossikTest.passTimes);
    const title = times.filter(([screen]) => screen === 'entry').map(([, t]) => t);
    const periods = title.slice(1).map((t, i) => t - title[i]);
    const firstFrame = await page.evaluate(() => window.vossikTest.clickToFirstFrameMs);
    console.log(`click to first frame: ${firstFrame.toFixed(1)} ms`);
    console.log(`title frame period: median ${median(periods).toFixed(1)} ms, ` +
                `worst ${Math.max(...periods).toFixed(1)} ms over ${periods.length} frames`);
    console.log(`screenshots: ${shots}/web-*.png`);
  } finally {
    await browser.close();
    server.close();
  }
}

main().catch((error) => {
  console.error(error.stack || String(error));
  process.exit(1);
});
