// Every sound as the page plays it lasts its whole file: each of the data
// folder's sounds is played through the page's own graph (the host's buffer,
// the page's play, its mute, the context's output) and let go at once, as the
// program's end lets go of a click it has just started; a recorder on the
// output measures from the first audible sample to the last, which must match
// the same buffer played whole by this browser off line (its own resampling
// to the output's rate) within one device frame (128 frames, Web Audio's
// render quantum). That whole play must hold the file's length, too.
// Usage: node sound_length_test.js --site SITE_DIR --data DATA_DIR [--chromium PATH]
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { serveFolder } = require('./static_server');
const { option, launch, openPage, runMain, waitFor } = require('./page_tools');

const site = path.resolve(option('--site'));
const dataDir = path.resolve(option('--data'));
const kQuantum = 128;      // frames of one Web Audio render block
const kAudible = 1e-3;     // below this a sample counts as silence (-60 dB)

// A PCM WAV file's rate and the frames from its first audible sample to its last.
function wavSpan(file) {
  const bytes = fs.readFileSync(file);
  let at = 12, format = null, data = null;
  while (at + 8 <= bytes.length) {
    const id = bytes.toString('ascii', at, at + 4);
    const size = bytes.readUInt32LE(at + 4);
    if (id === 'fmt ') format = bytes.subarray(at + 8, at + 8 + size);
    if (id === 'data') data = bytes.subarray(at + 8, at + 8 + size);
    at += 8 + size + (size & 1);
  }
  const channels = format.readUInt16LE(2), rate = format.readUInt32LE(4);
  const width = format.readUInt16LE(14) / 8;
  const frames = Math.floor(data.length / (channels * width));
  const sample = (i) => (width === 1 ? (data[i] - 128) / 128 : data.readInt16LE(i * 2) / 32768);
  let first = -1, last = -1;
  for (let f = 0; f < frames; ++f) {
    for (let c = 0; c < channels; ++c) {
      if (Math.abs(sample(f * channels + c)) > kAudible) {
        if (first < 0) first = f;
        last = f;
      }
    }
  }
  return { rate, frames: last - first + 1 };
}

// In the page: the host's buffer for `file` played and let go at once; the
// frames the output carried from its first audible sample to its last.
function playedSpan(page, file) {
  return page.evaluate(async ([name, audible]) => {
    const audio = VossikPage.audio();
    await audio.resume();
    const recorder = audio.createScriptProcessor(4096, 1, 1);
    let frame = 0, first = -1, last = -1;
    recorder.onaudioprocess = (event) => {
      const samples = event.inputBuffer.getChannelData(0);
      for (let i = 0; i < samples.length; ++i, ++frame) {
        if (Math.abs(samples[i]) > audible) {
          if (first < 0) first = frame;
          last = frame;
        }
      }
    };
    VossikPage.output().connect(recorder);
    recorder.connect(audio.destination);  // silent: it writes nothing to its output
    const sound = { buffer: Module.vossikMadeSounds.get(name), source: null };
    VossikPage.playSound(sound, false);
    const source = sound.source;
    const ended = new Promise((resolve) => source.addEventListener('ended', resolve));
    VossikPage.releaseSound(sound);  // as the program's end lets go of it
    await ended;
    // The recorder's last blocks, and a block more, reach it after the end.
    await new Promise((resolve) => setTimeout(resolve, 600));
    VossikPage.output().disconnect(recorder);
    recorder.disconnect();
    // The buffer played whole, at the same rate, by the browser alone.
    const whole = new OfflineAudioContext(1, Math.ceil(sound.buffer.duration * audio.sampleRate) +
                                          audio.sampleRate, audio.sampleRate);
    const alone = whole.createBufferSource();
    alone.buffer = sound.buffer;
    alone.connect(whole.destination);
    alone.start();
    const rendered = (await whole.startRendering()).getChannelData(0);
    let from = -1, to = -1;
    for (let i = 0; i < rendered.length; ++i) {
      if (Math.abs(rendered[i]) > audible) {
        if (from < 0) from = i;
        to = i;
      }
    }
    return { frames: first < 0 ? 0 : last - first + 1, whole: to - from + 1,
             rate: audio.sampleRate };
  }, [file, kAudible]);
}

async function main() {
  const server = await serveFolder(site);
  const browser = await launch();
  try {
    const { page, problems } = await openPage(browser, server, {}, 'sound lengths');
    await page.goto(server.url);
    await page.locator('#play').waitFor({ state: 'visible', timeout: 30000 });
    await waitFor(page, 'the sounds made ready', () => Module.vossikMadeSounds &&
                  Module.vossikMadeSounds.size > 0);
    await page.mouse.click(5, 5);  // a click on the page lets it make sound
    const names = fs.readdirSync(dataDir).filter((name) => name.endsWith('.wav')).sort();
    assert.equal(names.length, 9, `the game's nine sounds: ${names}`);
    const rows = [];
    for (const name of names) {
      const file = wavSpan(path.join(dataDir, name));
      const played = await playedSpan(page, `/data/${name}`);
      const ms = (frames, rate) => `${(1000 * frames / rate).toFixed(1)} ms`;
      rows.push(`${name}: ${ms(played.frames, played.rate)} played, ` +
                `${ms(played.whole, played.rate)} whole, ${ms(file.frames, file.rate)} in the file`);
      assert.ok(Math.abs(played.frames - played.whole) <= kQuantum,
                `${name} plays ${played.frames} frames of ${played.whole}`);
      // Resampling blurs where a fading tail drops below the threshold, by no more than 2 %.
      const expected = file.frames * played.rate / file.rate;
      assert.ok(Math.abs(played.whole - expected) <= Math.max(kQuantum, expected * 0.02),
                `${name}: the browser plays ${played.whole} frames of a file of ` +
                `${expected.toFixed(0)}`);
    }
    console.log(rows.join('\n'));
    assert.deepEqual(problems, []);
  } finally {
    await browser.close();
    server.close();
  }
}

runMain(main);
