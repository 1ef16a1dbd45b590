// The web edition against the native program, in headless Chromium:
//
//   node web_test.cjs SITE NATIVE_SNAPSHOTS RENDER_SCRIPT CASH5_REPLAY
//
// SITE is the built page (build/web); NATIVE_SNAPSHOTS holds the PNGs that
// RENDER_SCRIPT (scripts/render-windows.sh) made with the native CASH5_REPLAY.
// Every screen of that script is reached by clicks in the page and must equal
// its snapshot pixel for pixel, and window.cash5.state() the native state.
'use strict';
const {execFileSync} = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const {serve, launch, ProgramPage} = require('./web_page.cjs');
const {pngPixels} = require('./png_pixels.cjs');

const [site, nativeDir, renderScript, replay] = process.argv.slice(2);
// Where the About menu and its one item stand on the main window's menu bar.
const kMenuClicks = {12: [[20, 28], [40, 48]]};

let failures = 0;
function check(condition, what) {
  if (!condition) {
    failures += 1;
    console.log(`FAIL: ${what}`);
  }
}

// The screens of the render script: [name, [script line, ...]].
function renderedScreens() {
  const screens = [];
  for (const line of fs.readFileSync(renderScript, 'utf8').split('\n')) {
    const match = /^render (\S+)(.*)$/.exec(line);
    if (match) screens.push([match[1], [...match[2].matchAll(/"([^"]*)"/g)].map((m) => m[1])]);
  }
  return screens;
}

async function perform(program, line) {
  const [command, id] = line.split(' ');
  if (command === 'button') return program.button(Number(id));
  if (command === 'menu' && kMenuClicks[id]) {
    for (const [x, y] of kMenuClicks[id]) await program.click(x, y);
    return undefined;
  }
  throw new Error(`the page test cannot perform '${line}'`);
}

// The first pixel where the canvas differs from a native snapshot, or null.
function firstDifference(screen, file) {
  const native = pngPixels(fs.readFileSync(file));
  if (native.width !== screen.width || native.height !== screen.height) {
    return `size ${screen.width}x${screen.height}, native ${native.width}x${native.height}`;
  }
  for (let i = 0; i < native.rgb.length; ++i) {
    if (native.rgb[i] !== screen.rgb[i]) {
      const p = Math.floor(i / 3);
      return `pixel (${p % screen.width}, ${Math.floor(p / screen.width)})`;
    }
  }
  return null;
}

// cash5-replay's state after the lines, on an empty data folder.
function nativeState(lines) {
  const data = fs.mkdtempSync(path.join(os.tmpdir(), 'cash5-web-native-'));
  try {
    const script = [...lines, 'state -'].join('\n');
    return JSON.parse(execFileSync(replay, ['--data-dir', data, '--random-seed', '1', '-'], {input: script}));
  } finally {
    fs.rmSync(data, {recursive: true, force: true});
  }
}

async function freshPage(browser, url) {
  const context = await browser.createBrowserContext();
  return {context, program: await ProgramPage.open(context, url)};
}

async function screens(browser, url) {
  for (const [name, lines] of renderedScreens()) {
    const {context, program} = await freshPage(browser, url);
    for (const line of lines) await perform(program, line);
    const difference = firstDifference(await program.screen(), path.join(nativeDir, `${name}.png`));
    check(difference === null, `screen ${name} differs from the native snapshot: ${difference}`);
    check(JSON.stringify(await program.state()) === JSON.stringify(nativeState(lines)),
          `screen ${name}: the page's state differs from the native state`);
    await context.close();
  }
}

async function aboutByKeyboard(browser, url) {
  const {context, program} = await freshPage(browser, url);
  await program.key('F10');
  await program.key('Enter');
  await program.key('Enter');
  const open = await program.state();
  check(open.dialog && open.dialog.caption === 'About ', 'F10, Return, Return opens the About box');
  check(firstDifference(await program.screen(), path.join(nativeDir, 'about.png')) === null,
        'the About box opened by keyboard looks as the native one');
  await program.key('Enter');
  check(!(await program.state()).dialog, 'Return closes the About box');
  await program.key('Alt');
  await program.key('Enter');
  await program.key('Enter');
  check((await program.state()).dialog, 'Alt, Return, Return opens it again');
  await program.key('Escape');
  check(!(await program.state()).dialog, 'Escape closes it');
  await context.close();
}

// The next draw entered with the mouse and saved, as the desktop scenario does.
async function enterAndSave(program) {
  await program.button(1006);
  await program.button(1022);
  await program.button(1020);
  for (const [x, y] of [[131, 155], [172, 194], [213, 233], [254, 272], [90, 389]]) {
    await program.clickClient(x, y);
  }
  check(JSON.stringify((await program.state()).entryNumbers) === '[7,8,16,24,32]', 'the entry slots');
  await program.button(1000);
}

async function saveAndReload(browser, url) {
  const {context, program} = await freshPage(browser, url);
  await enterAndSave(program);
  check((await program.state()).drawCount === 1594, 'the saved draw is in the history');
  // The tab is closed at once: the save was done only once stored.
  await program.page.close();
  const again = await ProgramPage.open(context, url);
  check((await again.state()).drawCount === 1594, 'a new tab has the saved draw');
  await again.reload();
  const csv = await again.page.evaluate(() => Module.UTF8ToString(Module._cash5_history_csv()));
  check(csv.trimEnd().endsWith('1997-02-27,7,8,16,24,32'), 'the reloaded history ends with the draw');
  await context.close();
}

async function storeFailure(browser, url) {
  const {context, program} = await freshPage(browser, url);
  await program.page.evaluate(() => {
    Module.FS.filesystems.IDBFS.syncfs = (mount, populate, done) => done(new Error('quota exceeded'));
  });
  await enterAndSave(program);
  const state = await program.state();
  check(state.dialog && state.dialog.caption === 'Draw Not Saved', 'a store that fails shows Draw Not Saved');
  await context.close();
}

async function openCsv(program, name, text) {
  const file = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'cash5-web-csv-')), name);
  fs.writeFileSync(file, text);
  await (await program.page.$('#open')).uploadFile(file);
}

async function csvControls(browser, url) {
  const {context, program} = await freshPage(browser, url);
  const history = await program.page.evaluate(() => Module.UTF8ToString(Module._cash5_history_csv()));
  const lines = history.split('\n');
  const badLine = lines.findIndex((line) => line.startsWith('1997-02-26'));
  const bad = [...lines];
  bad[badLine] = '1997-02-26,1,2,3,4,99';
  await openCsv(program, 'bad.csv', bad.join('\n'));
  await program.page.waitForFunction(() => document.getElementById('messages').textContent !== '');
  const said = await program.text('#messages');
  check(said.includes(`bad.csv:${badLine + 1}:`) && said.includes('nothing changed'),
        `a bad CSV is refused with its line and reason: ${said}`);
  check((await program.state()).drawCount === 1593, 'a refused CSV changes nothing');

  const good = `${history.trimEnd()}\n1997-02-27,1,2,3,4,5\n`;
  await Promise.all([program.page.waitForNavigation(), openCsv(program, 'good.csv', good)]);
  await program.idle();
  check((await program.state()).drawCount === 1594, 'a good CSV becomes the history');
  check((await program.text('#messages')).includes('good.csv'), 'the page says what was imported');
  await context.close();
}

async function secondTab(browser, url) {
  const {context, program} = await freshPage(browser, url);
  const second = await ProgramPage.open(context, url);
  check((await second.text('#notice')).includes('already open in another tab'), 'a second tab is refused');
  check((await second.state()) === null, 'a second tab does not run the program');
  check((await program.state()).drawCount === 1593, 'the first tab runs on');
  await context.close();
}

async function exitProgram(browser, url) {
  const {context, program} = await freshPage(browser, url);
  await program.button(1010);
  check((await program.text('#notice')).includes('has ended'), 'closing the main window ends the program');
  await context.close();
}

(async () => {
  const server = await serve(site);
  const {browser, close} = await launch();
  const url = `${server.url}?scale=1&seed=1`;
  try {
    for (const test of [screens, aboutByKeyboard, saveAndReload, storeFailure, csvControls, secondTab,
                        exitProgram]) {
      const before = failures;
      await test(browser, url);
      console.log(`${failures === before ? 'ok' : 'FAILED'}: ${test.name}`);
    }
  } finally {
    await close();
    server.close();
  }
  process.exit(failures === 0 ? 0 : 1);
})().catch((error) => {
  console.error(error);
  process.exit(1);
});
