// A sound starts with the picture of the frame that asked for it: the step that
// asks runs a whole frame's wait before that frame is drawn, so a sound started
// there is heard before the rock it throws. The page's canvas drawing
// (putImageData), the host's word that the game asked for a sound (noteSound, in
// the step) and the sounds' starts are noted in order, drawing and starts with
// the task they ran in: every throw's sound must start after it was asked for,
// with its frame drawn between the two, in the task that starts it.
// Usage: node sound_with_frame_test.js --site SITE_DIR [--chromium PATH]
'use strict';

const assert = require('node:assert/strict');
const path = require('node:path');
const { serveFolder } = require('./static_server');
const { option, launch, openPage, runMain, waitFor, clickIntoPlay } = require('./page_tools');

const site = path.resolve(option('--site'));
const kThrows = 3;

// Before the page's own script: each drawing and each start noted with the task it
// ran in (a task ends where the page's script hands back to the browser, which runs
// the microtask that closes it).
const noteCalls = `{
  const calls = window.vossikCalls = [];
  let task = 0, open = false;
  const taskNow = () => {
    if (!open) {
      open = true;
      task += 1;
      queueMicrotask(() => { open = false; });
    }
    return task;
  };
  const put = CanvasRenderingContext2D.prototype.putImageData;
  CanvasRenderingContext2D.prototype.putImageData = function (...args) {
    calls.push({ call: 'draw', task: taskNow() });
    return put.apply(this, args);
  };
  const start = AudioBufferSourceNode.prototype.start;
  AudioBufferSourceNode.prototype.start = function (...args) {
    calls.push({ call: 'start', task: taskNow(), buffer: this.buffer });
    return start.apply(this, args);
  };
}`;

async function main() {
  const server = await serveFolder(site);
  const browser = await launch();
  try {
    const { page, problems, context } = await openPage(browser, server, {}, 'sound with frame');
    await context.addInitScript(noteCalls);
    await page.goto(server.url);
    await page.locator('#play').waitFor({ state: 'visible', timeout: 30000 });
    await page.evaluate(() => {
      const note = VossikPage.noteSound;
      VossikPage.noteSound = (name) => {
        window.vossikCalls.push({ call: 'ask', name });
        note(name);
      };
    });
    await page.click('#play');
    await clickIntoPlay(page);

    for (let n = 1; n <= kThrows; ++n) {
      await page.keyboard.press('Space');
      await waitFor(page, `throw ${n}`, (n) => window.vossikTest.sounds.filter(
        (s) => s === 'boyshoot.wav').length >= n, n, 5000);
      await page.waitForTimeout(150);  // its frame is shown
    }

    // Each throw: where it was asked for, where its sound started, and whether a
    // drawing in the start's own task came between the two.
    const throws = await page.evaluate(() => {
      const thrown = Module.vossikMadeSounds.get('/data/boyshoot.wav');
      const calls = window.vossikCalls;
      const asks = calls.flatMap((c, i) => (c.call === 'ask' && c.name === 'boyshoot.wav' ? [i] : []));
      const starts = calls.flatMap((c, i) => (c.call === 'start' && c.buffer === thrown ? [i] : []));
      return asks.map((ask, n) => {
        const start = starts[n];
        const drawn = start > ask && calls.slice(ask, start).some(
          (d) => d.call === 'draw' && d.task === calls[start].task);
        return { ask, start, drawn };
      });
    });
    assert.equal(throws.length, kThrows, `one ask for each throw: ${JSON.stringify(throws)}`);
    for (const thrown of throws) {
      assert.ok(thrown.drawn,
                `a throw's sound started before its frame was drawn (at ${thrown.start}, asked ` +
                `for at ${thrown.ask}): ${JSON.stringify(throws)}`);
    }
    assert.deepEqual(problems, [], 'no console error, failed load or load from elsewhere');
    console.log(`ok: ${kThrows} throws, each sound started after its frame was drawn, in its task`);
  } finally {
    await browser.close();
    server.close();
  }
}

runMain(main);
