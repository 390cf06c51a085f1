// Plays the web build as a new player on a phone: the page loads to the menu; touches lead through the
// story and the first help into a flight; motion events turn the rocket once it is above 4,000 ft; the
// flight ends and pays; a reload keeps the money; offline, a reload still starts the game. No request
// may leave this machine.
//   node play.mjs SITE [SHOTS]
import { mkdirSync } from 'node:fs';
import { openPhone } from './phone.mjs';
import { Player } from './player.mjs';
import { serve } from './serve.mjs';

const [site, shots] = process.argv.slice(2);
if (!site) {
  console.error('usage: node play.mjs SITE [SHOTS]');
  process.exit(2);
}
if (shots) {
  mkdirSync(shots, { recursive: true });
}

const TILT_FLOOR_FT = 4000;
const LEAN_G = 0.5;       // well past the game's steering threshold
const TURN_DEGREES = 15;  // how far a lean must turn the nose

function check(what, holds) {
  if (!holds) {
    throw new Error(what);
  }
}

const server = await serve(site);
const phone = await openPhone();
const player = await Player.on(phone, shots);
let failed = false;
try {
  await phone.page.goto(server.base);
  await player.launch();

  const high = await player.until(`${TILT_FLOOR_FT} ft`, (state) => state.earnings?.heightFt > TILT_FLOOR_FT + 200, 60);
  const start = high.rocket.rotation;
  const left = await player.leanUntil('leaning left', LEAN_G, (state) => state.rocket.rotation < start - TURN_DEGREES);
  await player.shot('05-leaning-left');
  const right = await player.leanUntil('leaning right', -LEAN_G,
    (state) => state.rocket.rotation > left.rocket.rotation + TURN_DEGREES);
  await player.leanUntil('level', 0, () => true);
  console.log(`tilt: nose at ${start.toFixed(1)}°, leaning left ${left.rocket.rotation.toFixed(1)}°, ` +
    `leaning right ${right.rocket.rotation.toFixed(1)}°`);

  await player.until('the result panel', (state) => state.result === true, 300);
  await player.frames(30);
  const money = (await player.state()).money;
  check(`the flight pays (money ${money})`, money > 0);
  console.log(`paid: ${money}`);
  await player.shot('06-result');
  await player.tap('end');
  await player.until('the hangar', (state) => state.screen === 'upgr_scr', 30);
  await player.release('Bmove');
  await player.shot('07-hangar');

  await phone.page.reload();
  await player.until('the money kept over a reload', (state) => state.frame > 10 && state.money === money, 120);
  await player.shot('08-reloaded');

  await phone.context.setOffline(true);
  await phone.page.reload();
  await player.until('the game starts offline', (state) => state.frame > 30 && state.money === money, 120);
  await player.shot('09-offline');
  await phone.context.setOffline(false);

  check(`requests left this machine: ${phone.refused.join(' ')}`, phone.refused.length === 0);
  console.log('web play: ok');
} catch (error) {
  failed = true;
  console.error(`web play: ${error.message}`);
  await player.shot('failed').catch(() => {});
  console.error(phone.messages.slice(-20).join('\n'));
} finally {
  await phone.browser.close();
  await server.close();
}
process.exit(failed ? 1 : 0);
