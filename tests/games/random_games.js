// Random replay scripts from a fixed seed: play is started, then keys go down
// and up, the pointer moves and clicks (often on the round buttons), so the runs
// reach throws, hits, pauses, wins, losses, the title again and the end.
'use strict';

// mulberry32: small, fast, and the same sequence everywhere.
function randomFrom(seed) {
  let a = seed >>> 0;
  return () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

const kKeys = ['space', 'space', 'space', 'up', 'down', 'f1', 'y', 'n', 'escape', '57', '0', '255'];
const kButtons = [[95, 517], [705, 515], [712, 525], [640, 455]];  // exit, menu, pause, start

// A player who keeps throwing at one aim, with a few other presses between.
function throwingGame(random, length, between) {
  const lines = ['74 click 640 455'];
  let frame = 76;
  for (let i = between(0, 2); i > 0; --i, frame += 2) {
    lines.push(`${frame} down up`, `${frame + 1} up up`);
  }
  while (frame < 75 + length) {
    const held = between(2, 5);
    lines.push(`${frame} down space`, `${frame + held} up space`);
    frame += held + between(1, 3);
    if (random() < 0.08) lines.push(`${frame} ${random() < 0.5 ? 'down' : 'up'} ${random() < 0.5 ? 'up' : 'down'}`);
  }
  lines.push(`${frame + between(20, 60)} down y`);
  return lines.join('\n') + '\n';
}

function randomGame(random, length) {
  const pick = (list) => list[Math.floor(random() * list.length)];
  const between = (low, high) => low + Math.floor(random() * (high - low + 1));
  if (random() < 0.3) return throwingGame(random, length, between);
  const lines = ['74 click 640 455'];
  const down = new Set();
  for (let frame = 75; frame < 75 + length; frame += between(1, 6)) {
    const roll = random();
    if (roll < 0.55) {
      const key = pick(kKeys);
      // Quitting keys are rare, so that most games run a while first.
      if ((key === 'escape' || key === 'n') && random() < 0.85) continue;
      lines.push(`${frame} ${down.has(key) ? 'up' : 'down'} ${key}`);
      if (down.has(key)) down.delete(key); else down.add(key);
    } else if (roll < 0.7) {
      const [x, y] = pick(kButtons);
      if (x === 95 && random() < 0.8) continue;  // the exit button ends the run
      lines.push(`${frame} click ${x + between(-45, 45)} ${y + between(-45, 45)}`);
    } else if (roll < 0.8) {
      lines.push(`${frame} click ${between(-20, 820)} ${between(-20, 620)}`);
    } else {
      lines.push(`${frame} move ${between(0, 799)} ${between(0, 599)}`);
    }
  }
  return lines.join('\n') + '\n';
}

function randomGames(seed, count, length) {
  const random = randomFrom(seed);
  return Array.from({ length: count }, () => randomGame(random, length));
}

module.exports = { randomGames, randomFrom };
