// The web page's figures in headless Chromium: the time from the start click to
// the first frame (each of several fresh pages, and the median), and the CPU of
// the page's renderer process on the title and in busy play (a rock a second, Y
// now and then), read from /proc over the same seconds as bench/desktop_figures.sh
// reads the native game; over the same seconds, in a browser of its own, the
// same figures of a floor page (bench/web_floor: a small box drawn ten times a
// second, the audio running), what any such page costs before the game does
// anything; and each throw's sound against the frame that shows it.
// bench/web_figures.sh runs them beside the native game.
// Usage: node bench/web_figures.js --site SITE_DIR [--chromium PATH] [--pages N] [--seconds S]
//                                  [--throws N]
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const tests = path.join(__dirname, '..', 'tests', 'web');
const { serveFolder } = require(path.join(tests, 'static_server'));
const { option, launch, waitFor, pagePoint, kStartButton } = require(path.join(tests, 'page_tools'));

const site = path.resolve(option('--site'));
const pages = Number(option('--pages', '10'));
const seconds = Number(option('--seconds', '10'));
const throws = Number(option('--throws', '6'));
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// Nanoseconds of CPU of all of a process's threads.
function cpuNs(pid) {
  let total = 0;
  for (const task of fs.readdirSync(`/proc/${pid}/task`)) {
    try {
      total += Number(fs.readFileSync(`/proc/${pid}/task/${task}/schedstat`, 'utf8').split(' ')[0]);
    } catch (error) { /* a thread that ended */ }
  }
  return total;
}

// A browser's own processes of a type ('renderer', 'GPU', ...), as the browser
// lists them: not those of another browser in this run or on the machine.
async function processesOfType(browser, type) {
  const session = await browser.newBrowserCDPSession();
  const { processInfo } = await session.send('SystemInfo.getProcessInfo');
  await session.detach();
  return processInfo.filter((info) => info.type === type).map((info) => info.id);
}

async function clickToFirstFrame(browser, server) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 },
                                             serviceWorkers: 'block' });
  const page = await context.newPage();
  await page.goto(server.url);
  await page.locator('#play').waitFor({ state: 'visible', timeout: 30000 });
  await page.waitForTimeout(300);  // the card settled, as a player would see it
  await page.click('#play');
  await waitFor(page, 'the first frame', () => window.vossikTest.clickToFirstFrameMs !== null);
  const ms = await page.evaluate(() => [window.vossikTest.clickToFirstFrameMs,
                                       window.vossikTest.preparedInMs]);
  await context.close();
  return ms;
}

// The renderer's share of a core over a span, in per cent.
async function share(pids, span) {
  const before = pids.map(cpuNs);
  const t0 = process.hrtime.bigint();
  await span();
  const elapsed = Number(process.hrtime.bigint() - t0);
  return pids.map((pid, i) => (100 * (cpuNs(pid) - before[i])) / elapsed);
}

// The floor page (bench/web_floor) in a browser of its own, started as the
// game's page is: what a page that only draws a small box ten times a second
// and keeps its audio running costs, to set the game page's figures against.
async function openFloor(floorServer) {
  const browser = await launch();
  const page = await (await browser.newContext({ viewport: { width: 800, height: 648 } })).newPage();
  await page.goto(floorServer.url);
  await page.click('#play', { timeout: 30000 });
  await page.waitForFunction(() => window.floorRunning === true);
  await sleep(1000);  // settled, as the game page's title is by its tenth frame
  return { browser,
           renderers: (await processesOfType(browser, 'renderer')).filter((pid) => cpuNs(pid) > 0),
           gpu: await processesOfType(browser, 'GPU') };
}

async function cpuFigures(server, floorServer) {
  const floorOpening = openFloor(floorServer);
  const browser = await launch();
  const context = await browser.newContext({ viewport: { width: 800, height: 648 } });
  const page = await context.newPage();
  await page.goto(server.url);
  await page.click('#play', { timeout: 30000 });
  await waitFor(page, 'the title screen', () => window.vossikTest.frames >= 10);
  const renderers = (await processesOfType(browser, 'renderer')).filter((pid) => cpuNs(pid) > 0);
  const gpu = await processesOfType(browser, 'GPU');
  const floor = await floorOpening;
  // The floor page's processes are read over the same seconds as the game page's.
  const watched = [...renderers, ...gpu, ...floor.renderers, ...floor.gpu];
  const title = await share(watched, () => sleep(Math.min(seconds, 6) * 1000));
  await waitFor(page, 'the info screen', () => window.vossikTest.screen === 'info');
  const start = await pagePoint(page, kStartButton.x, kStartButton.y);
  await page.mouse.click(start.x, start.y);
  await waitFor(page, 'the play screen', () => window.vossikTest.screen === 'game');
  const play = await share(watched, async () => {
    const end = Date.now() + seconds * 1000;
    for (let n = 1; Date.now() < end; ++n) {
      await page.keyboard.down('Space');
      await sleep(500);
      await page.keyboard.up('Space');
      await sleep(500);
      if (n % 10 === 0) await page.keyboard.press('KeyY');
    }
  });
  await browser.close();
  await floor.browser.close();
  const sum = (values, from, to) => values.slice(from, to).reduce((a, b) => a + b, 0);
  const r = renderers.length, g = r + gpu.length, f = g + floor.renderers.length;
  return { title: sum(title, 0, r), play: sum(play, 0, r), titleGpu: sum(title, r, g),
           playGpu: sum(play, r, g), floorTitle: sum(title, g, f), floorPlay: sum(play, g, f),
           floorTitleGpu: sum(title, f), floorPlayGpu: sum(play, f), renderers: r };
}

// How far each throw's sound is heard from the frame that shows the throw (the
// sound's start plus the context's output latency, minus the first draw on the
// canvas after the step asked for the sound; negative: the sound comes first),
// over a few throws.
async function soundAgainstFrame(server, throws) {
  const browser = await launch();
  const context = await browser.newContext({ viewport: { width: 800, height: 648 } });
  await context.addInitScript(() => {
    const draws = window.benchDraws = [], starts = window.benchStarts = [];
    const put = CanvasRenderingContext2D.prototype.putImageData;
    CanvasRenderingContext2D.prototype.putImageData = function (...args) {
      draws.push(performance.now());
      return put.apply(this, args);
    };
    const start = AudioBufferSourceNode.prototype.start;
    AudioBufferSourceNode.prototype.start = function (...args) {
      starts.push({ at: performance.now(), latency: this.context.outputLatency * 1000,
                    buffer: this.buffer });
      return start.apply(this, args);
    };
  });
  const page = await context.newPage();
  await page.goto(server.url);
  // The host tells the page of each sound in the step that asks for it.
  await page.evaluate(() => {
    const asks = window.benchAsks = [];
    const note = VossikPage.noteSound;
    VossikPage.noteSound = (name) => {
      asks.push({ at: performance.now(), name });
      note(name);
    };
  });
  await page.click('#play', { timeout: 30000 });
  await waitFor(page, 'the info screen', () => window.vossikTest.screen === 'info');
  const point = await pagePoint(page, kStartButton.x, kStartButton.y);
  await page.mouse.click(point.x, point.y);
  await waitFor(page, 'the play screen', () => window.vossikTest.screen === 'game');
  await sleep(500);
  const from = await page.evaluate(() => performance.now());
  for (let n = 0; n < throws; ++n) {
    await page.keyboard.down('Space');
    await sleep(300);
    await page.keyboard.up('Space');
    await sleep(700);
  }
  const figures = await page.evaluate((from) => {
    const thrown = Module.vossikMadeSounds.get('/data/boyshoot.wav');
    const asks = window.benchAsks.filter((a) => a.at > from && a.name === 'boyshoot.wav');
    const starts = window.benchStarts.filter((s) => s.at > from && s.buffer === thrown);
    const offsets = [];
    asks.forEach((ask, n) => {
      const frame = window.benchDraws.find((drawn) => drawn > ask.at);
      if (starts[n] && frame !== undefined) offsets.push(starts[n].at + starts[n].latency - frame);
    });
    return { offsets, latency: starts.length > 0 ? starts[0].latency : 0 };
  }, from);
  await browser.close();
  return figures;
}

async function main() {
  const server = await serveFolder(site);
  try {
    if (pages > 0) {
      const browser = await launch();
      const times = [], prepared = [];
      for (let i = 0; i < pages; ++i) {
        const [ms, before] = await clickToFirstFrame(browser, server);
        times.push(ms);
        if (before !== undefined) prepared.push(before);
      }
      await browser.close();
      console.log(`click to first frame: ${times.map((t) => t.toFixed(1)).join(' ')} ms, ` +
                  `median ${median(times).toFixed(1)} ms`);
      if (prepared.length > 0) {
        console.log(`made ready before the card offers to play: median ` +
                    `${median(prepared).toFixed(1)} ms`);
      }
    }
    if (throws > 0) {
      const sound = await soundAgainstFrame(server, throws);
      console.log(`each throw's sound heard against its frame: ` +
                  `${sound.offsets.map((ms) => ms.toFixed(0)).join(' ')} ms, median ` +
                  `${median(sound.offsets).toFixed(0)} ms (output latency ` +
                  `${sound.latency.toFixed(0)} ms; negative: the sound first)`);
    }
    if (seconds > 0) {
      const floorServer = await serveFolder(path.join(__dirname, 'web_floor'));
      const cpu = await cpuFigures(server, floorServer).finally(() => floorServer.close());
      console.log(`renderer cpu on the title: ${cpu.title.toFixed(2)} % of one core ` +
                  `(gpu process ${cpu.titleGpu.toFixed(2)} %)`);
      console.log(`renderer cpu in busy play: ${cpu.play.toFixed(2)} % of one core ` +
                  `(gpu process ${cpu.playGpu.toFixed(2)} %)`);
      console.log(`floor page: renderer cpu ${cpu.floorTitle.toFixed(2)} % of one core over ` +
                  `the title's seconds, ${cpu.floorPlay.toFixed(2)} % over busy play's ` +
                  `(gpu process ${cpu.floorTitleGpu.toFixed(2)} %, ${cpu.floorPlayGpu.toFixed(2)} %)`);
    }
  } finally {
    server.close();
  }
}

main().catch((error) => {
  console.error(error.stack || String(error));
  process.exit(1);
});
