// Plays the game on a phone page as a player would: real touch events at the places of named objects
// (read from the page's `window.velmorra.spot`), and motion events for tilt. Every touch event lists
// all fingers still down, as a touch screen does.
import { join } from 'node:path';
import { stateOf, until } from './phone.mjs';

const GRAVITY = 9.80665;  // m/s² in one g

export class Player {
  constructor(page, cdp, shots) {
    this.page = page;
    this.cdp = cdp;
    this.shots = shots;
    this.held = new Map();
    this.nextFinger = 1;
  }

  static async on(phone, shots) {
    return new Player(phone.page, await phone.context.newCDPSession(phone.page), shots);
  }

  state() {
    return stateOf(this.page);
  }

  until(what, test, seconds) {
    return until(this.page, what, test, seconds);
  }

  /** Waits for `count` more game frames. */
  async frames(count) {
    const from = (await this.state()).frame;
    await this.until(`${count} frames`, (state) => state.frame >= from + count, 60 + count / 5);
  }

  async spot(path) {
    const answer = await this.page.evaluate((p) => window.velmorra.spot(p), path);
    if (answer.error !== undefined) {
      throw new Error(answer.error);
    }
    return answer;
  }

  touches() {
    return [...this.held.values()];
  }

  /** Lifts one finger; the others stay down. An end event names the fingers it lifts. */
  lift(finger) {
    return this.cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [finger] });
  }

  async tap(path) {
    const { x, y } = await this.spot(path);
    const finger = { x, y, id: this.nextFinger++ };
    await this.cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [...this.touches(), finger] });
    await this.lift(finger);
    await this.frames(1);
  }

  async press(path) {
    const { x, y } = await this.spot(path);
    this.held.set(path, { x, y, id: this.nextFinger++ });
    await this.cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: this.touches() });
  }

  async release(path) {
    const finger = this.held.get(path);
    this.held.delete(path);
    await this.lift(finger);
  }

  /** One motion event of a device leaning `g` toward its left edge (negative: its right), face up. */
  lean(g) {
    return this.page.evaluate(({ x, z }) => {
      window.dispatchEvent(new DeviceMotionEvent('devicemotion', {
        accelerationIncludingGravity: { x, y: 0, z }, interval: 16,
      }));
    }, { x: g * GRAVITY, z: Math.sqrt(1 - g * g) * GRAVITY });
  }

  /** Leans the device `g` until `test(state)` holds. */
  async leanUntil(what, g, test, seconds = 30) {
    const end = Date.now() + seconds * 1000;
    while (Date.now() < end) {
      await this.lean(g);
      const state = await this.state();
      if (test(state)) {
        return state;
      }
      await this.page.waitForTimeout(50);
    }
    throw new Error(`${what}: not after ${seconds} s`);
  }

  async shot(name) {
    if (this.shots) {
      await this.page.screenshot({ path: join(this.shots, `${name}.png`) });
    }
  }

  /** A new player from the first page to a launched rocket on boost: the music is switched off on the
   * start page, the story skipped, a new game begun and the first help read through. */
  async launch() {
    await this.until('the game starts', (state) => state.frame > 10, 120);
    await this.shot('01-start');
    await this.tap('musicBtn');
    await this.until('the main menu', (state) => state.screen === 'main_m_scr', 240);
    await this.frames(15);
    await this.shot('02-menu');
    await this.tap('skip1');
    await this.tap('newBtn');
    await this.until('the first help', (state) => state.screen === 'game_scr' && state.help === 'help1', 30);
    await this.frames(20);
    await this.shot('03-help');
    // The help's pages each come to rest before a touch turns them.
    for (const wait of [50, 50, 50, 50, 70, 30]) {
      await this.frames(wait);
      await this.tap('demo');
    }
    await this.until('the launch', (state) => state.rocket?.started === true, 60);
    await this.press('Bmove');
    await this.frames(30);
    await this.shot('04-launch');
  }
}
