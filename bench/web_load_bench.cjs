// The web edition's start and size (make web-bench):
//
//   node bench/web_load_bench.cjs SITE [LOADS]
//
// Each load is a fresh browser context (an empty data folder); the time is
// from the start of the navigation to the first time the program is idle,
// waiting for input with its first screen on the canvas.
'use strict';
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const {serve, launch} = require('../tests/web/web_page.cjs');

const [site, loadsText] = process.argv.slice(2);
const loads = Number(loadsText || 21);

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

(async () => {
  const server = await serve(site);
  const {browser, close} = await launch();
  const times = [];
  try {
    for (let i = 0; i < loads; ++i) {
      const context = await browser.createBrowserContext();
      const page = await context.newPage();
      await page.goto(`${server.url}?scale=1`);
      times.push(await page.evaluate(() => window.cash5.idle().then(() => performance.now())));
      await context.close();
    }
  } finally {
    await close();
    server.close();
  }
  const size = (name) => fs.statSync(path.join(site, name)).size;
  const gzipped = (name) => zlib.gzipSync(fs.readFileSync(path.join(site, name)), {level: 9}).length;
  const kb = (bytes) => `${(bytes / 1024).toFixed(0)} KiB`;
  console.log(`load to first idle: median ${median(times).toFixed(0)} ms of ${loads} loads ` +
              `(fastest ${Math.min(...times).toFixed(0)} ms, slowest ${Math.max(...times).toFixed(0)} ms)`);
  console.log(`cash5.wasm: ${kb(size('cash5.wasm'))} (${kb(gzipped('cash5.wasm'))} gzipped)`);
  console.log(`cash5.js: ${kb(size('cash5.js'))} (${kb(gzipped('cash5.js'))} gzipped), ` +
              `page.js: ${kb(size('page.js'))}`);
})().catch((error) => {
  console.error(error);
  process.exit(1);
});
