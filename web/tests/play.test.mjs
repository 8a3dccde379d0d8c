// The web build in a real Chromium on a phone-sized landscape screen with touch: it draws, it
// plays by touch with two fingers at once, and a best time is still there after a reload.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import {
  phone, serveSite, launchChromium, watchConsole, state, waitForFrame, buttons, Fingers, colourSpread,
} from './browser.mjs';

let server;
let browser;
before(async () => {
  server = await serveSite();
  browser = await launchChromium();
});
after(async () => {
  await browser?.close();
  server?.stop();
});

async function openGame() {
  const context = await browser.newContext(phone);
  const page = await context.newPage();
  const seen = watchConsole(page);
  await page.goto(server.url);
  await waitForFrame(page);
  const cdp = await context.newCDPSession(page);
  return { context, page, seen, fingers: new Fingers(cdp), at: buttons(phone.viewport) };
}

const step = (page, frames) => page.evaluate((n) => window.umbralStep(n), frames);

test('the first frames are a drawn picture, with no console error', async () => {
  const { context, page, seen } = await openGame();
  await waitForFrame(page, 30);
  const spread = await colourSpread(page, await page.screenshot());
  assert.ok(spread.colours > 50, `only ${spread.colours} colours on screen`);
  assert.ok(spread.commonest < 0.6, `one colour covers ${Math.round(spread.commonest * 100)}% of the screen`);
  assert.deepEqual(seen.errors, []);
  await context.close();
});

test('a finger keeps the control it went down on when it slides off', async () => {
  const { context, page, fingers, at } = await openGame();
  await fingers.press(1, at.walkRight);
  await step(page, 20);
  const before = await state(page);
  await fingers.move(1, { x: at.walkRight.x + 150, y: at.walkRight.y - 120 }); // over no button
  await step(page, 30);
  const after = await state(page);
  await fingers.lift(1);
  await step(page, 30);
  const stopped = await state(page);
  assert.ok(before.player.position[0] > 3.5, 'walk-right did not walk');
  assert.ok(after.player.position[0] > before.player.position[0] + 1, 'the walk stopped when the finger slid off');
  assert.ok(stopped.player.position[0] - after.player.position[0] < 0.5, 'the walk went on after the finger lifted');
  await context.close();
});

// Frame by frame, as the tutorial's replay plays it with keys: one finger holds walk-right all
// along, another taps jump (3 frames down, 3 up).
test('two fingers play the tutorial to its end; the best time survives a reload', async () => {
  const game = await openGame();
  const { page, fingers, at, seen } = game;
  let cleared = null; // the game's own log line as it stores the clear time
  page.on('console', (m) => {
    if (m.text().startsWith('tutorial new times:')) cleared = m.text();
  });
  await step(page, 1);
  const start = await state(page);
  let furthestRoom = 0;
  let highest = start.player.position[1];
  await fingers.press(1, at.walkRight);
  for (let frame = 0; frame < 2400 && !cleared; frame += 6) {
    await fingers.press(2, at.jump);
    await step(page, 3);
    await fingers.lift(2);
    await step(page, 3);
    const s = await state(page);
    furthestRoom = Math.max(furthestRoom, s.flow.currentRoomIndex);
    highest = Math.max(highest, s.player.position[1]);
  }
  await fingers.lift(1);
  assert.ok(highest > start.player.position[1] + 1, 'the player never left the ground');
  assert.ok(furthestRoom >= 1, 'the player never left the first room');
  assert.ok(cleared, `the tutorial was not cleared: ${JSON.stringify(await state(page))}`);
  const best = Number(cleared.split(':')[1].split(',')[0]);
  assert.ok(best > 10, cleared);

  await page.waitForFunction(() => !window.umbralSavesPending());
  await page.reload();
  await waitForFrame(page);
  const kept = await page.evaluate(() =>
    new TextDecoder('latin1').decode(Module.FS.readFile('/libsdl/umbral/umbral/prefs')));
  assert.ok(kept.includes('tutorial_time[0]'), 'the best time is not in the stored save');
  assert.deepEqual(seen.errors, []);
  await game.context.close();
});
