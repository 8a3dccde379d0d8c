// The web build in a real Chromium on a phone-sized landscape screen with touch: it draws, it
// plays by touch with two fingers at once, and a best time is still there after a reload.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import {
  phone, serveSite, launchChromium, watchConsole, state, waitForFrame, buttons, Fingers, colourSpread,
} from './browser.mjs';
import { repo } from './paths.mjs';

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
  await page.goto(`${server.url}?scene=tutorial`);
  await waitForFrame(page);
  const cdp = await context.newCDPSession(page);
  return { context, page, seen, fingers: new Fingers(cdp), at: buttons(phone.viewport) };
}

const step = (page, frames) => page.evaluate((n) => window.umbralStep(n), frames);

test('the first frames are a drawn picture with the on-screen buttons, and no console error', async () => {
  const { context, page, seen } = await openGame();
  await waitForFrame(page, 30);
  assert.equal((await state(page)).touchControls, true, 'a touch screen shows its buttons before any touch');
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

// The tutorial's own replay, its keys turned into fingers on the on-screen buttons and played frame
// by frame: one finger holds walk-right all along while another taps jump.
function touchReplay() {
  const fingerOf = { D: 1, A: 3, Space: 2, K: 4 };
  const button = { D: 'walkRight', A: 'walkLeft', Space: 'jump', K: 'attack' };
  return readFileSync(join(repo, 'content', 'replays', 'tutorial.input'), 'utf8').split('\n')
    .map((line) => line.match(/^(\d+) key (down|up) (\S+)/))
    .filter(Boolean)
    .map(([, frame, how, key]) => {
      assert.ok(key in fingerOf, `the replay uses ${key}, which has no on-screen button here`);
      return { frame: Number(frame), down: how === 'down', finger: fingerOf[key], button: button[key] };
    });
}

// The save store's bytes as the game left them in the page's file system ('' before the first save).
const storedSave = (page) => page.evaluate(() => {
  const file = '/libsdl/umbral/umbral/prefs';
  return Module.FS.analyzePath(file).exists ? new TextDecoder('latin1').decode(Module.FS.readFile(file)) : '';
});
const bestTimeKey = 'tutorial_time[0]';

test('two fingers play the tutorial to its end; the best time survives a reload', async () => {
  const game = await openGame();
  const { page, fingers, at, seen } = game;
  await step(page, 1);
  const start = await state(page);
  assert.ok(!(await storedSave(page)).includes(bestTimeKey), 'a best time before playing');
  let furthestRoom = 0;
  let highest = start.player.position[1];
  let bothHeld = false; // walk and jump down at the same time at least once
  let frame = 0;
  const watch = async () => {
    const s = await state(page);
    if (s.scene !== 'tutorial') return; // the level's end has brought the map
    furthestRoom = Math.max(furthestRoom, s.flow.currentRoomIndex);
    highest = Math.max(highest, s.player.position[1]);
  };
  for (const e of touchReplay()) {
    if (e.frame > frame) await step(page, e.frame - frame);
    frame = e.frame;
    if (e.down) await fingers.press(e.finger, at[e.button]);
    else await fingers.lift(e.finger);
    bothHeld ||= fingers.down.size >= 2;
    await watch();
  }
  let cleared = (await storedSave(page)).includes(bestTimeKey);
  for (let more = 0; more < 900 && !cleared; more += 30) {
    await step(page, 30);
    await watch();
    cleared = (await storedSave(page)).includes(bestTimeKey);
  }
  for (const id of [...fingers.down.keys()]) await fingers.lift(id);
  assert.ok(bothHeld, 'never two fingers at once');
  assert.ok(highest > start.player.position[1] + 1, 'the player never left the ground');
  assert.ok(furthestRoom >= 1, 'the player never left the first room');
  assert.ok(cleared, `the tutorial was not cleared: ${JSON.stringify(await state(page))}`);
  await step(page, 10);
  assert.equal((await state(page)).scene, 'StageSelect 1', 'the level end leads back to the map');

  await page.waitForFunction(() => !window.umbralSavesPending());
  await page.reload();
  await waitForFrame(page);
  assert.ok((await storedSave(page)).includes(bestTimeKey), 'the best time is not in the stored save');
  assert.deepEqual(seen.errors, []);
  await game.context.close();
});

test('pinching and swiping neither zoom nor scroll the page', async () => {
  const { context, page, fingers, at } = await openGame();
  const cdp = fingers.cdp;
  const middle = { x: phone.viewport.width / 2, y: phone.viewport.height / 2 };
  await cdp.send('Input.synthesizePinchGesture', { ...middle, scaleFactor: 2.5, gestureSourceType: 'touch' });
  await cdp.send('Input.synthesizeScrollGesture', { ...at.walkRight, yDistance: -250, xDistance: 0, gestureSourceType: 'touch' });
  await cdp.send('Input.synthesizeScrollGesture', { ...middle, yDistance: 300, gestureSourceType: 'touch' });
  const view = await page.evaluate(() => ({ scale: visualViewport.scale, x: scrollX, y: scrollY }));
  assert.deepEqual(view, { scale: 1, x: 0, y: 0 });
  await context.close();
});

test('a browser without a touch screen keeps the on-screen buttons hidden', async () => {
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
  const page = await context.newPage();
  await page.goto(`${server.url}?scene=tutorial`);
  await waitForFrame(page, 5);
  assert.equal((await state(page)).touchControls, false);
  await context.close();
});

test('without WebGL the page says so in words', async () => {
  const plain = await launchChromium(['--disable-webgl', '--disable-3d-apis']);
  try {
    const page = await plain.newPage(phone);
    await page.goto(`${server.url}?scene=tutorial`);
    const error = page.locator('#error');
    await error.waitFor({ state: 'visible', timeout: 10000 });
    assert.match(await error.innerText(), /WebGL/);
    assert.equal(await page.evaluate(() => window.umbralState()), null);
  } finally {
    await plain.close();
  }
});

test('a damaged stored save is set aside and reported, and the game starts', async () => {
  const game = await openGame();
  const { page } = game;
  await page.evaluate(() => {
    Module.FS.writeFile('/libsdl/umbral/umbral/prefs', 'not a save at all');
    window.umbralStep(0); // pauses play so the page can store the damaged file as it is
    Module.umbralPersist();
  });
  await page.waitForFunction(() => !window.umbralSavesPending());
  await page.reload();
  await waitForFrame(page);
  const report = game.seen.errors.find((line) => line.includes('is damaged'));
  assert.ok(report, `no report of the damaged save: ${JSON.stringify(game.seen.errors)}`);
  assert.match(report, /kept as \/libsdl\/umbral\/umbral\/prefs\.corrupt-1/);
  const aside = await page.evaluate(() =>
    new TextDecoder().decode(Module.FS.readFile('/libsdl/umbral/umbral/prefs.corrupt-1')));
  assert.equal(aside, 'not a save at all');
  await game.context.close();
});
