// What the browser tests share: the command line, the browser, pages that note
// every problem, waits for the game's state and game pixels on the page.
'use strict';

const { chromium } = require('playwright-core');

function option(name, fallback) {
  const i = process.argv.indexOf(name);
  return i > 0 ? process.argv[i + 1] : fallback;
}

function launch() {
  return chromium.launch({
    executablePath: option('--chromium', '/usr/bin/chromium'),
    headless: true,
    args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
           '--disable-component-update', '--disable-sync'],
  });
}

async function waitFor(page, what, predicate, arg, timeout = 30000) {
  try {
    await page.waitForFunction(predicate, arg, { timeout, polling: 50 });
  } catch (error) {
    const state = await page.evaluate(() => ({ ...window.vossikTest, passTimes: undefined }));
    throw new Error(`waiting for ${what}: ${error.message}\npage state: ${JSON.stringify(state)}`);
  }
}

// Waits for an async condition in the page: waitForFunction would take the
// promise it returns for true.
async function waitUntil(page, what, predicate, arg, timeout = 15000) {
  const end = Date.now() + timeout;
  while (!(await page.evaluate(predicate, arg))) {
    if (Date.now() > end) throw new Error(`waiting for ${what}: timed out after ${timeout} ms`);
    await page.waitForTimeout(100);
  }
}

// Where a game pixel is on the page, from where the canvas actually is.
async function pagePoint(page, x, y) {
  const box = await page.locator('#screen').boundingBox();
  return { x: box.x + (x + 0.5) * box.width / 800, y: box.y + (y + 0.5) * box.height / 600 };
}

// A page with every console error, failed load and load from elsewhere noted.
async function openPage(browser, server, contextOptions, name) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 },
                                             ...contextOptions });
  const page = await context.newPage();
  const problems = [];
  page.on('console', (message) => {
    if (message.type() === 'error') problems.push(`${name}: console error: ${message.text()}`);
  });
  page.on('pageerror', (error) => problems.push(`${name}: page error: ${error.message}`));
  page.on('response', (response) => {
    if (response.status() >= 400) problems.push(`${name}: ${response.status()} ${response.url()}`);
  });
  page.on('request', (request) => {
    if (!request.url().startsWith(server.url)) problems.push(`${name}: loads ${request.url()}`);
  });
  return { page, problems, context };
}

// The info screen's start button, in game pixels (screens/layout.h).
const kStartButton = { x: 640, y: 455 };

// From the info screen into play, by a mouse click on the start button.
async function clickIntoPlay(page) {
  await waitFor(page, 'the info screen', () => window.vossikTest.screen === 'info');
  const start = await pagePoint(page, kStartButton.x, kStartButton.y);
  await page.mouse.click(start.x, start.y);
  await waitFor(page, 'the play screen', () => window.vossikTest.screen === 'game');
}

// Runs a test's async main: any failure prints its stack and ends the run with status 1.
function runMain(main) {
  main().catch((error) => {
    console.error(error.stack || String(error));
    process.exit(1);
  });
}

module.exports = { option, launch, waitFor, waitUntil, pagePoint, openPage, runMain, kStartButton, clickIntoPlay };
