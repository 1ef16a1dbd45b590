// The page around the program: the canvas and its input, the stored data
// folder, the one tab that runs the program, the CSV controls and the seam
// for test scripts (window.cash5).
'use strict';

(() => {
  const kDataFolder = '/cash5';
  const kLockName = 'tesk-cash5';
  // The values of the program's InputEvent::Type and Key.
  const Type = {move: 0, press: 1, release: 2, key: 3};
  const Key = {character: 1, enter: 2, escape: 3, tab: 4, space: 5, up: 6, down: 7, left: 8, right: 9,
               f4: 10, f10: 11, alt: 12};
  const namedKeys = {Enter: Key.enter, NumpadEnter: Key.enter, Escape: Key.escape, Tab: Key.tab,
                     Space: Key.space, ArrowUp: Key.up, ArrowDown: Key.down, ArrowLeft: Key.left,
                     ArrowRight: Key.right, F4: Key.f4, F10: Key.f10};

  const params = new URLSearchParams(location.search);
  const canvas = document.getElementById('screen');
  const context = canvas.getContext('2d');
  const notice = document.getElementById('notice');
  const messages = document.getElementById('messages');
  const stage = document.getElementById('stage');

  let scale = 1;
  let image = null;
  const queue = [];
  let wake = null;          // resolves the program's wait for input
  let running = false;      // the program runs in this tab
  let settled = false;      // it has ended, or another tab runs it
  let idleWaiters = [];

  function fitScale() {
    const forced = Number.parseInt(params.get('scale') || '', 10);
    if (forced >= 1) {
      scale = forced;
    } else {
      const room = document.getElementById('controls').offsetHeight + 40;
      scale = Math.max(1, Math.min(Math.floor(innerWidth / 640), Math.floor((innerHeight - room) / 480)));
    }
    canvas.style.width = `${640 * scale}px`;
    canvas.style.height = `${480 * scale}px`;
    stage.style.width = `${640 * scale}px`;
  }

  function showNotice(text) {
    notice.textContent = text;
    notice.style.display = 'flex';
  }

  function settleIdle() {
    if (!running && !settled) return;
    if (running && (wake === null || queue.length > 0)) return;
    const waiters = idleWaiters;
    idleWaiters = [];
    for (const resolve of waiters) resolve();
  }

  function push(fields) {
    if (!running) return;
    queue.push(fields);
    if (wake !== null) {
      const resume = wake;
      wake = null;
      resume();
    }
  }

  // What the program's web backend calls.
  const page = {
    present(rgb, width, height) {
      if (image === null || image.width !== width || image.height !== height) {
        image = context.createImageData(width, height);
      }
      const out = image.data;
      for (let i = 0, o = 0; i < rgb.length; i += 3, o += 4) {
        out[o] = rgb[i];
        out[o + 1] = rgb[i + 1];
        out[o + 2] = rgb[i + 2];
        out[o + 3] = 255;
      }
      context.putImageData(image, 0, 0);
    },
    takeInput() {
      return queue.length > 0 ? queue.shift() : null;
    },
    inputArrived() {
      return new Promise((resolve) => {
        wake = resolve;
        settleIdle();
      });
    },
    ended() {
      running = false;
      settled = true;
      queue.length = 0;
      showNotice('The program has ended \u2014 reload the page to start it again.');
      settleIdle();
    },
  };

  // Mouse: the left button, in screen pixels; the canvas keeps the pointer
  // while the button is held, as the desktop window does.
  function screenPoint(event) {
    const box = canvas.getBoundingClientRect();
    const x = Math.floor((event.clientX - box.left) / scale);
    const y = Math.floor((event.clientY - box.top) / scale);
    return [Math.min(639, Math.max(0, x)), Math.min(479, Math.max(0, y))];
  }
  let altAlone = false;
  canvas.addEventListener('pointerdown', (event) => {
    canvas.focus();
    if (event.button !== 0) return;
    altAlone = false;
    canvas.setPointerCapture(event.pointerId);
    push([Type.press, ...screenPoint(event), 0, 0, 0, 0]);
    event.preventDefault();
  });
  canvas.addEventListener('pointerup', (event) => {
    if (event.button !== 0) return;
    push([Type.release, ...screenPoint(event), 0, 0, 0, 0]);
  });
  canvas.addEventListener('pointermove', (event) => push([Type.move, ...screenPoint(event), 0, 0, 0, 0]));
  canvas.addEventListener('contextmenu', (event) => event.preventDefault());

  // Keys: while the canvas has the focus, F10, Alt and Tab are the program's.
  canvas.addEventListener('keydown', (event) => {
    if (event.ctrlKey || event.metaKey) return;
    if (event.key === 'Alt') {
      altAlone = true;
      event.preventDefault();
      return;
    }
    altAlone = false;
    let key = namedKeys[event.code];
    let character = 0;
    if (key === undefined) {
      const letter = /^Key([A-Z])$/.exec(event.code) || /^Digit([0-9])$/.exec(event.code);
      if (letter === null) return;
      key = Key.character;
      character = letter[1].toLowerCase().charCodeAt(0);
    }
    event.preventDefault();
    const shift = (key === Key.tab || key === Key.f4) && event.shiftKey;
    const alt = (key === Key.space || key === Key.f4) && event.altKey;
    push([Type.key, 0, 0, key, character, shift ? 1 : 0, alt ? 1 : 0]);
  });
  canvas.addEventListener('keyup', (event) => {
    if (event.key !== 'Alt') return;
    event.preventDefault();
    if (altAlone) push([Type.key, 0, 0, Key.alt, 0, 0, 0]);
    altAlone = false;
  });

  function say(text, failed) {
    messages.textContent = text;
    messages.className = failed ? 'failed' : '';
  }

  document.getElementById('download').addEventListener('click', () => {
    if (!running) return;
    const csv = Module.UTF8ToString(Module._cash5_history_csv());
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([csv], {type: 'text/csv'}));
    link.download = 'draws.csv';
    link.click();
    URL.revokeObjectURL(link.href);
  });

  const picker = document.getElementById('open');
  picker.addEventListener('change', async () => {
    const file = picker.files[0];
    picker.value = '';
    if (!file || !running) return;
    const bytes = new Uint8Array(await file.arrayBuffer());
    const name = new TextEncoder().encode(file.name + '\0');
    const at = Module._malloc(bytes.length + name.length);
    Module.HEAPU8.set(bytes, at);
    Module.HEAPU8.set(name, at + bytes.length);
    const answer = Module.UTF8ToString(Module._cash5_import(at + bytes.length, at, bytes.length));
    Module._free(at);
    const text = answer.slice(1);
    if (answer[0] !== 'I') {
      say(text, answer[0] === 'R');
      return;
    }
    Module.FS.syncfs(false, (error) => {
      if (error) {
        say(`${text}The history could not be stored in this browser: ${error}`, true);
        return;
      }
      sessionStorage.setItem('cash5-imported', text);
      location.reload();
    });
  });

  function startProgram() {
    running = true;
    const args = params.has('seed') ? ['--random-seed', params.get('seed')] : [];
    window.Module = {
      cash5Page: page,
      noExitRuntime: true,
      preRun: [() => {
        Module.FS.mkdir(kDataFolder);
        Module.FS.mount(Module.FS.filesystems.IDBFS, {}, kDataFolder);
        Module.addRunDependency('data folder');
        Module.FS.syncfs(true, (error) => {
          if (error) say(`The history stored in this browser cannot be read: ${error}`, true);
          Module.removeRunDependency('data folder');
        });
      }],
      onRuntimeInitialized: () => Module.callMain(args),
      printErr: (text) => console.error(text),
    };
    const script = document.createElement('script');
    script.src = 'cash5.js';
    document.body.appendChild(script);
  }

  window.cash5 = {
    // The state JSON of cash5-replay's `state` command, parsed.
    state: () => (running ? JSON.parse(Module.UTF8ToString(Module._cash5_state())) : null),
    // Resolves once every queued input and the paints it caused are handled.
    idle: () => new Promise((resolve) => {
      idleWaiters.push(resolve);
      settleIdle();
    }),
  };

  fitScale();
  addEventListener('resize', fitScale);
  const imported = sessionStorage.getItem('cash5-imported');
  if (imported !== null) {
    sessionStorage.removeItem('cash5-imported');
    say(imported, false);
  }
  if (!navigator.locks) {
    startProgram();
  } else {
    // One tab runs the program, as one desktop instance does per data folder.
    navigator.locks.request(kLockName, {ifAvailable: true}, (lock) => {
      if (lock === null) {
        showNotice('The program is already open in another tab of this browser.');
        settled = true;
        settleIdle();
        return undefined;
      }
      startProgram();
      canvas.focus();
      return new Promise(() => {});
    });
  }
})();
