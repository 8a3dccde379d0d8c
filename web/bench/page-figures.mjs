// Figures of the web build in headless Chromium (not a test: nothing is asserted):
//   time from navigation to the first drawn frame, bytes sent over the wire per file, frames per
//   second while walking right with a finger held on the button.
// Run after `tools/dev web-test` (or a web build and `npm ci` in web/): node web/bench/page-figures.mjs
import { phone, serveSite, launchChromium, state, waitForFrame, buttons, Fingers } from '../tests/browser.mjs';

const runs = Number(process.argv[2] || 5);
const server = await serveSite();
const browser = await launchChromium();
try {
  const firstFrame = [];
  let transfer = null;
  for (let i = 0; i < runs; ++i) {
    const context = await browser.newContext(phone);
    const page = await context.newPage();
    const cdp = await context.newCDPSession(page);
    await cdp.send('Network.enable');
    const sizes = new Map();
    const urls = new Map();
    cdp.on('Network.responseReceived', (e) => urls.set(e.requestId, e.response.url.split('/').pop() || 'index.html'));
    cdp.on('Network.loadingFinished', (e) => sizes.set(urls.get(e.requestId), e.encodedDataLength));
    const start = Date.now();
    await page.goto(server.url);
    await waitForFrame(page, 1, 60000);
    firstFrame.push(Date.now() - start);
    transfer = sizes;
    if (i === runs - 1) {
      const fingers = new Fingers(cdp);
      await fingers.press(1, buttons(phone.viewport).walkRight);
      const a = await state(page);
      await page.waitForTimeout(5000);
      const b = await state(page);
      await fingers.lift(1);
      console.log(`frames per second while walking: ${((b.frame - a.frame) / 5).toFixed(1)}`);
    }
    await context.close();
  }
  firstFrame.sort((x, y) => x - y);
  console.log(`navigation to first frame, ms (${runs} runs): min ${firstFrame[0]}, median ${firstFrame[runs >> 1]}, max ${firstFrame[runs - 1]}`);
  let total = 0;
  for (const [file, bytes] of transfer) {
    total += bytes;
    console.log(`transfer ${file}: ${bytes} bytes`);
  }
  console.log(`transfer total: ${total} bytes`);
} finally {
  await browser.close();
  server.stop();
}
