// A phone in a headless browser: Debian's Chromium driven through playwright-core, 390 by 844 CSS
// pixels at three device pixels each, with touch, drawing WebGL in software. Every request to another
// host is refused and remembered, so that a test can fail on it.
import { chromium } from 'playwright-core';
import { execFileSync } from 'node:child_process';

export const PHONE = { width: 390, height: 844, deviceScaleFactor: 3 };

/** The browser to drive: VELMORRA_CHROMIUM, else `chromium` on the PATH. */
export function chromiumPath() {
  if (process.env.VELMORRA_CHROMIUM) {
    return process.env.VELMORRA_CHROMIUM;
  }
  try {
    return execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
  } catch {
    throw new Error('no chromium on the PATH (or set VELMORRA_CHROMIUM)');
  }
}

const LOCAL_HOSTS = new Set(['127.0.0.1', 'localhost']);

/** Opens the phone; `refused` gathers every address of another host that the page tried to reach,
 * `messages` what the page wrote on its console. */
export async function openPhone() {
  const browser = await chromium.launch({
    executablePath: chromiumPath(),
    headless: true,
    args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist',
      '--autoplay-policy=user-gesture-required', '--no-first-run', '--no-default-browser-check'],
  });
  const context = await browser.newContext({
    viewport: { width: PHONE.width, height: PHONE.height },
    screen: { width: PHONE.width, height: PHONE.height },
    deviceScaleFactor: PHONE.deviceScaleFactor,
    isMobile: true,
    hasTouch: true,
    serviceWorkers: 'allow',
  });
  const refused = [];
  await context.route('**/*', (route) => {
    const address = new URL(route.request().url());
    if (address.protocol === 'data:' || address.protocol === 'blob:' || LOCAL_HOSTS.has(address.hostname)) {
      return route.continue();
    }
    refused.push(address.href);
    return route.abort('blockedbyclient');
  });
  const page = await context.newPage();
  const messages = [];
  page.on('console', (message) => messages.push(`${message.type()}: ${message.text()}`));
  page.on('pageerror', (error) => messages.push(`pageerror: ${error.message}`));
  return { browser, context, page, refused, messages };
}

/** The game's state as the playtest tool gives it, or null before the game runs. */
export async function stateOf(page) {
  return page.evaluate(() => (window.velmorra ? window.velmorra.state() : null));
}

/** Waits until `test(state)` holds, reading the state every `everyMs`; fails after `seconds`. */
export async function until(page, what, test, seconds) {
  const end = Date.now() + seconds * 1000;
  let state = null;
  while (Date.now() < end) {
    state = await stateOf(page);
    if (state && test(state)) {
      return state;
    }
    await page.waitForTimeout(100);
  }
  throw new Error(`${what}: not after ${seconds} s; the state was ${JSON.stringify(state)?.slice(0, 600)}`);
}
