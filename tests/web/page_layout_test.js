// Where the page puts its controls on phones and the desktop: a phone turned
// back and forth in play leaves no button on the picture, every control is at
// least 44 CSS pixels each way, and on phones on their side the start card,
// the end card and the share box fit the screen (the share box holding the
// game while it is open).
// Usage: node page_layout_test.js --site SITE_DIR [--shots DIR] [--chromium PATH]
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { serveFolder } = require('./static_server');
const { option, launch, waitFor, pagePoint, openPage, runMain, kStartButton } = require('./page_tools');

const site = path.resolve(option('--site'));
const shots = path.resolve(option('--shots', site));
const kPhone = { isMobile: true, hasTouch: true, deviceScaleFactor: 3 };
const kSmallest = 44;  // CSS pixels, each way

// Every button a player can see now, with its box.
function shownButtons(page) {
  return page.evaluate(() => Array.from(document.querySelectorAll('button'))
    .filter((button) => button.getClientRects().length > 0 &&
                        getComputedStyle(button).visibility !== 'hidden')
    .map((button) => {
      const r = button.getBoundingClientRect();
      return { label: button.textContent.trim(), x: r.x, y: r.y, width: r.width, height: r.height };
    }));
}

const overlaps = (a, b) => a.x < b.x + b.width && b.x < a.x + a.width &&
                           a.y < b.y + b.height && b.y < a.y + a.height;
const inside = (a, b) => a.x >= b.x - 0.5 && a.y >= b.y - 0.5 &&
                         a.x + a.width <= b.x + b.width + 0.5 && a.y + a.height <= b.y + b.height + 0.5;

// Each shown button big enough and inside `within`; with `clearOf`, off that box.
async function checkButtons(page, name, { within, clearOf }) {
  const buttons = await shownButtons(page);
  assert.ok(buttons.length > 0, `${name}: buttons are shown`);
  for (const b of buttons) {
    assert.ok(b.width >= kSmallest && b.height >= kSmallest,
              `${name}: "${b.label}" is ${b.width}x${b.height} CSS px`);
    assert.ok(inside(b, within), `${name}: "${b.label}" ${JSON.stringify(b)} lies inside ` +
                                 JSON.stringify(within));
    if (clearOf) {
      assert.ok(!overlaps(b, clearOf), `${name}: "${b.label}" ${JSON.stringify(b)} is off the ` +
                                       `picture ${JSON.stringify(clearOf)}`);
    }
  }
  return buttons;
}

const screenBox = (page) => page.locator('#screen').boundingBox();
const windowBox = (page) => ({ x: 0, y: 0, ...page.viewportSize() });

async function intoPlay(page, server) {
  await page.goto(server.url);
  await page.locator('#play').waitFor({ state: 'visible', timeout: 30000 });
  await page.click('#play');
  await waitFor(page, 'the info screen', () => window.vossikTest.screen === 'info');
  const start = await pagePoint(page, kStartButton.x, kStartButton.y);
  await page.mouse.click(start.x, start.y);
  await waitFor(page, 'the play screen', () => window.vossikTest.screen === 'game');
}

// Turned and turned again in play: each time every button is off the picture.
async function turnsInPlay(browser, server) {
  const { page, problems, context } = await openPage(
    browser, server, { ...kPhone, viewport: { width: 844, height: 390 } }, 'turns');
  await intoPlay(page, server);
  for (const size of [[844, 390], [390, 844], [844, 390], [375, 667], [768, 1024]]) {
    const name = `turned to ${size.join('x')}`;
    await page.setViewportSize({ width: size[0], height: size[1] });
    await page.waitForTimeout(200);  // the page's and the host's resize handlers
    await checkButtons(page, name, { within: windowBox(page), clearOf: await screenBox(page) });
  }
  await page.screenshot({ path: path.join(shots, 'layout-turned.png') });
  assert.deepEqual(problems, []);
  await context.close();
}

// The desktop: the toolbar's buttons off the picture and big enough too.
async function desktop(browser, server) {
  const { page, problems, context } = await openPage(browser, server, {}, 'desktop');
  await intoPlay(page, server);
  for (const size of [[1280, 720], [800, 648], [1024, 768]]) {
    await page.setViewportSize({ width: size[0], height: size[1] });
    await page.waitForTimeout(200);
    await checkButtons(page, `desktop ${size.join('x')}`,
                       { within: windowBox(page), clearOf: await screenBox(page) });
  }
  assert.deepEqual(problems, []);
  await context.close();
}

// A phone on its side: the start card, the share box (which holds the game)
// and the end card each fit the screen.
async function cardsFit(browser, server, viewport) {
  const name = `${viewport.width}x${viewport.height}`;
  const { page, problems, context } = await openPage(browser, server, { ...kPhone, viewport },
                                                     name);
  await page.goto(server.url);
  await page.locator('#play').waitFor({ state: 'visible', timeout: 30000 });
  await checkButtons(page, `${name} start card`, { within: windowBox(page) });
  await page.tap('#play');
  await waitFor(page, 'the info screen', () => window.vossikTest.screen === 'info');
  const start = await pagePoint(page, kStartButton.x, kStartButton.y);
  await page.touchscreen.tap(start.x, start.y);
  await waitFor(page, 'the play screen', () => window.vossikTest.screen === 'game');

  await page.tap('#share');
  const box = await page.locator('#share-box').boundingBox();
  assert.ok(inside(box, windowBox(page)), `${name}: the share box ${JSON.stringify(box)} fits`);
  for (const label of ['Download recording', 'Copy link']) {
    const button = await page.locator('#share-box button', { hasText: label }).boundingBox();
    assert.ok(inside(button, box), `${name}: ${label} lies inside the share box`);
    assert.ok(button.height >= kSmallest, `${name}: ${label} is ${button.height} CSS px tall`);
  }
  const heldAt = await page.evaluate(() => window.vossikTest.frames);
  await page.waitForTimeout(400);
  assert.equal(await page.evaluate(() => window.vossikTest.frames), heldAt,
               `${name}: the game holds while the share box is open`);
  await page.screenshot({ path: path.join(shots, `layout-${name}-share.png`) });
  await page.tap('#share');
  await waitFor(page, 'the game going on', (n) => window.vossikTest.frames > n + 1, heldAt);

  await page.keyboard.press('Escape');
  await waitFor(page, 'the end card', () => window.vossikTest.ended, null, 5000);
  await page.screenshot({ path: path.join(shots, `layout-${name}-end.png`) });
  const card = await page.locator('#card').boundingBox();
  assert.ok(inside(card, windowBox(page)), `${name}: the end card ${JSON.stringify(card)} fits`);
  const buttons = await checkButtons(page, `${name} end card`, { within: card });
  assert.deepEqual(buttons.map((b) => b.label), ['Play again', 'Download recording', 'Copy link']);
  assert.deepEqual(problems, []);
  await context.close();
}

async function main() {
  fs.mkdirSync(shots, { recursive: true });
  const server = await serveFolder(site);
  const browser = await launch();
  try {
    await Promise.all([turnsInPlay(browser, server), desktop(browser, server),
                       ...[{ width: 667, height: 375 }, { width: 740, height: 360 },
                           { width: 844, height: 390 }].map((v) => cardsFit(browser, server, v))]);
  } finally {
    await browser.close();
    server.close();
  }
}

runMain(main);
