// Measures the web build in headless Chromium with software GL, as a phone, and prints one JSON line:
//   firstPictureSeconds  navigation start to the first frame the game draws
//   frameMedianMs, frameWorstMs  the work of one game frame in flight (the animation frame that ran it)
//   framesPerSecond      game frames a second over the same stretch of flight
//   cores                the browser's processor use over it, all its processes together
//   files                every file the page loaded, with its bytes
//   error                "" or why nothing could be measured
//   node measure.mjs SITE
import { readFileSync, readdirSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { execFileSync } from 'node:child_process';
import { openPhone } from '../../../tests/web/phone.mjs';
import { Player } from '../../../tests/web/player.mjs';
import { serve } from '../../../tests/web/serve.mjs';

const FLIGHT_SECONDS = 10;
/** An animation frame that takes less than this only waited for the next game frame. */
const IDLE_FRAME_MS = 0.3;

const site = process.argv[2];

/** Notes the first draw and how long each animation frame's work takes, before the page runs. */
function noteFrames() {
  const note = { firstDraw: null, frames: [] };
  window.velmorraBench = note;
  for (const type of [window.WebGLRenderingContext, window.WebGL2RenderingContext]) {
    for (const name of ['drawArrays', 'drawElements']) {
      const draw = type?.prototype[name];
      if (draw) {
        type.prototype[name] = function (...args) {
          note.firstDraw ??= performance.now();
          return draw.apply(this, args);
        };
      }
    }
  }
  const request = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) => request((time) => {
    const began = performance.now();
    callback(time);
    note.frames.push(performance.now() - began);
  });
}

/** Processor time, in seconds, of this program's descendants (the browser and all its processes). */
function browserSeconds() {
  const parents = new Map();
  const ticks = new Map();
  for (const name of readdirSync('/proc')) {
    if (!/^\d+$/.test(name)) {
      continue;
    }
    try {
      const stat = readFileSync(`/proc/${name}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      parents.set(Number(name), Number(fields[1]));
      ticks.set(Number(name), Number(fields[11]) + Number(fields[12]));
    } catch {
      // gone meanwhile
    }
  }
  const isDescendant = (pid) => {
    for (let at = parents.get(pid); at !== undefined && at > 1; at = parents.get(at)) {
      if (at === process.pid) {
        return true;
      }
    }
    return false;
  };
  let total = 0;
  for (const [pid, spent] of ticks) {
    if (isDescendant(pid)) {
      total += spent;
    }
  }
  const perSecond = Number(execFileSync('getconf', ['CLK_TCK'], { encoding: 'utf8' }));
  return total / perSecond;
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

async function measure() {
  const server = await serve(site);
  const phone = await openPhone();
  try {
    await phone.context.addInitScript(noteFrames);
    const player = await Player.on(phone);
    await phone.page.goto(server.base);
    await player.launch();
    const firstDraw = await phone.page.evaluate(() => window.velmorraBench.firstDraw);

    await phone.page.evaluate(() => { window.velmorraBench.frames = []; });
    const before = await player.state();
    const cpuBefore = browserSeconds();
    const wallBefore = Date.now();
    await phone.page.waitForTimeout(FLIGHT_SECONDS * 1000);
    const cpuAfter = browserSeconds();
    const wall = (Date.now() - wallBefore) / 1000;
    const after = await player.state();
    const frames = (await phone.page.evaluate(() => window.velmorraBench.frames)).filter((ms) => ms >= IDLE_FRAME_MS);

    const files = [...new Set(server.served)].map((path) => {
      const file = join(site, path.endsWith('/') ? path + 'index.html' : path);
      return { path, bytes: statSync(file, { throwIfNoEntry: false })?.size ?? 0 };
    });
    return {
      error: phone.refused.length ? `requests left this machine: ${phone.refused.join(' ')}` : '',
      firstPictureSeconds: firstDraw / 1000,
      frameMedianMs: median(frames),
      frameWorstMs: Math.max(...frames),
      framesPerSecond: (after.frame - before.frame) / wall,
      cores: (cpuAfter - cpuBefore) / wall,
      altitudeFt: after.earnings?.heightFt ?? null,
      files,
    };
  } finally {
    await phone.browser.close();
    await server.close();
  }
}

let report;
try {
  report = await measure();
} catch (error) {
  report = { error: error.message };
}
console.log(JSON.stringify(report));
