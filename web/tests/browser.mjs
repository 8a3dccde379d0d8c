// What the browser tests share: the site served by a real static server, Debian's Chromium with a
// phone's landscape screen and touch, and the game's on-screen buttons found by where they sit.
import { spawn, execFileSync } from 'node:child_process';
import { chromium } from 'playwright-core';
import { httpServer, site } from './paths.mjs';

// A phone 360 dp tall held sideways, at twice as many real pixels.
export const phone = { viewport: { width: 760, height: 360 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true };

// Serves the built site as `tools/dev web` does (compressed files, no caching), on a free port of
// this machine; resolves to { url, stop }.
export function serveSite() {
  return new Promise((resolve, reject) => {
    const server = spawn(httpServer, [site, '-a', '127.0.0.1', '-p', '0', '--gzip', '-c-1', '-d', 'false'],
      { stdio: ['ignore', 'pipe', 'inherit'] });
    let said = '';
    server.on('error', reject);
    server.on('exit', (code) => reject(new Error(`the static server stopped (${code})`)));
    server.stdout.on('data', (chunk) => {
      said += chunk;
      const m = said.match(/http:\/\/127\.0\.0\.1:(\d+)/);
      if (m) resolve({ url: `http://127.0.0.1:${m[1]}/`, stop: () => server.kill() });
    });
  });
}

// Debian's Chromium from PATH. Without a GPU, WebGL comes from its software rasterizer.
export function launchChromium(extraArgs = []) {
  const executablePath = execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
  const args = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', ...extraArgs];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox'); // root has no sandbox
  return chromium.launch({ executablePath, args });
}

// Collects what the page says on its console, errors apart.
export function watchConsole(page) {
  const seen = { errors: [], lines: [] };
  page.on('console', (m) => (m.type() === 'error' ? seen.errors : seen.lines).push(m.text()));
  page.on('pageerror', (e) => seen.errors.push(e.message));
  return seen;
}

export const state = (page) => page.evaluate(() => window.umbralState());

export async function waitForFrame(page, frame = 1, timeout = 20000) {
  await page.waitForFunction((f) => {
    const s = window.umbralState && window.umbralState();
    return s && s.frame >= f;
  }, frame, { timeout });
}

// The on-screen buttons' centres, in CSS pixels: the game draws a 16:9 picture centred in the
// window, with walk-left and walk-right in its bottom left corner and jump in the bottom right one
// (where the tutorial's scene puts them; a test that misses them fails on the player not moving).
export function buttons({ width, height }) {
  const w = Math.min(width, (height * 16) / 9);
  const h = (w * 9) / 16;
  const left = (width - w) / 2;
  const top = (height - h) / 2;
  const at = (x, y) => ({ x: left + x * w, y: top + y * h });
  return { walkLeft: at(0.0375, 0.944), walkRight: at(0.103, 0.944), attack: at(0.897, 0.944), jump: at(0.961, 0.944) };
}

// Several fingers at once through the browser's own touch input. `down` maps finger ids to points.
// A press or a move sends every finger on the glass (the browser works out which one changed); a
// lift sends only the finger that leaves.
export class Fingers {
  constructor(cdp) {
    this.cdp = cdp;
    this.down = new Map();
  }
  points() {
    return [...this.down].map(([id, p]) => ({ id, x: p.x, y: p.y, radiusX: 8, radiusY: 8 }));
  }
  async press(id, p) {
    this.down.set(id, p);
    await this.cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: this.points() });
  }
  async move(id, p) {
    this.down.set(id, p);
    await this.cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: this.points() });
  }
  async lift(id) {
    const p = this.down.get(id);
    this.down.delete(id);
    await this.cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [{ id, x: p.x, y: p.y }] });
  }
}

// How varied a PNG is: the number of distinct colours and the share of the commonest one (decoded
// by the browser itself).
export function colourSpread(page, png) {
  return page.evaluate(async (b64) => {
    const blob = await (await fetch(`data:image/png;base64,${b64}`)).blob();
    const img = await createImageBitmap(blob);
    const canvas = new OffscreenCanvas(img.width, img.height);
    const g = canvas.getContext('2d');
    g.drawImage(img, 0, 0);
    const d = g.getImageData(0, 0, img.width, img.height).data;
    const counts = new Map();
    let n = 0;
    for (let i = 0; i < d.length; i += 4 * 5, ++n) {
      const key = (d[i] << 16) | (d[i + 1] << 8) | d[i + 2];
      counts.set(key, (counts.get(key) || 0) + 1);
    }
    return { colours: counts.size, commonest: Math.max(...counts.values()) / n };
  }, png.toString('base64'));
}
