// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The page around the program (beluna.js, beluna.wasm, beluna.data): the
// run its address asks for, the keys the page keeps, the end of the program
// and a replay's result, which of its files failed when it does not load
// (each checked against the build's list of hashes), and the service worker
// that keeps the site for offline visits and says when a new build is
// ready. The picture, the sound, the bar with what the player's menu
// changes, the touch controls and the player's kept games and best times
// have modules of their own; the menu itself is the program's, drawn on the
// picture. Watching a best game again from the menu, the page copies its
// watch link, then watches that game of its kept record.
//
//   index.html                                    live play
//   index.html?script=TEXT&start=HH:MM:SS         a replay on the virtual clock,
//     (&max-ticks=N)                              its result in #beluna-result
//   index.html?watch=1&script=TEXT&start=...      the script watched at the game's
//                                                 pace, with its sound
//   index.html?watch=1&kept=NAME&game=N           the kept record NAME watched from
//     (&copied=yes|no)                            its game N's first frame
// The same may follow a '#' instead of the '?', so that the script never
// reaches the server.
//
// window.belunaScreen() answers the screen as it stands, in the form of one
// of a replay's shots, with `tick`, the tick at which a replay's shot gives
// that screen while the game waits; window.belunaRecord() the keys that
// have entered the game as a replay script; window.belunaTimes the
// picture's times (picture.js); window.belunaSound the sound's schedule
// (sound.js).
import { Bar } from './bar.js';
import { KeptGames } from './kept.js';
import { Picture, kHeight, kWidth } from './picture.js';
import { loadSettings } from './settings.js';
import { Sound } from './sound.js';
import { TouchControls } from './touch.js';

const kScriptFile = '/replay.txt';

function readAddress() {
  const query = new URLSearchParams(location.search);
  for (const [name, value] of new URLSearchParams(location.hash.slice(1))) query.set(name, value);
  return query;
}
const query = readAddress();
const keptGames = new KeptGames();
const mode = query.has('watch') && query.has('kept') ? 'watch'
  : !query.has('script') ? 'live' : query.has('watch') ? 'watch' : 'replay';
// The script of a replay or a watched run: the address's, or a kept record.
const scriptText = query.has('kept') ? keptGames.text(query.get('kept')) ?? '' : query.get('script');
// A kept record's snapshot ends this many ticks (two seconds) after its
// last game's end panel, so that a watching of it shows the panel.
const kKeptTailTicks = 36;
// A browser goes to an address that differs from the page's only after its
// '#' without loading the page again: the run is the address's, so load it.
window.addEventListener('hashchange', () => location.reload());

const el = (id) => document.getElementById(id);
const frame = el('frame');
const canvas = el('screen');
const picture = new Picture(canvas, frame);
window.belunaTimes = picture.times;
const kept = loadSettings();
const settings = kept.settings;
const sound = new Sound(el('sound-note'));
window.belunaSound = sound.schedule;

let program = null;   // the running program's module
let running = false;  // from its start to its end
let stopping = false; // a watched run asked to stop
let record = null;    // the lines of the run's replay script
let menuOpen = false; // the player's menu shows over the picture
// How long the note that a record is watched stays on the picture.
const kWatchNoteMs = 5000;
let keyEntered = false; // a key has entered the run's game
let padCame = false;  // a gamepad connected since the program last asked
let keptName = '';    // the kept record of this live session, '' for none

// The program looks at the gamepads only once one has come.
window.addEventListener('gamepadconnected', () => { padCame = true; });

// The program is told the page's settings as they change, for its menu
// and, as it starts, the game speed.
function tellSettings() {
  if (!program) return;
  program._beluna_page_values(settings.mute ? 0 : 1, settings.volume, Bar.fullscreen() ? 1 : 0,
                              settings.aspect === 'square' ? 1 : 0, settings.speed, settings.keep ? 1 : 0);
}

// Calls the program's `fn` with `texts` as C strings (UTF-8) of its own
// memory.
function withStrings(texts, fn) {
  const at = texts.map((text) => {
    const bytes = new TextEncoder().encode(text);
    const pointer = program._malloc(bytes.length + 1);
    program.HEAPU8.set(bytes, pointer);
    program.HEAPU8[pointer + bytes.length] = 0;
    return pointer;
  });
  try {
    return fn(...at);
  } finally {
    at.forEach((pointer) => program._free(pointer));
  }
}

// The program is given the kept best times and this session's record name.
function tellResults() {
  withStrings([keptGames.best(), keptName], (best, name) => program._beluna_page_results(best, name));
}

// The watch link of a record's text, on this site, made by the program as
// the window makes it.
function watchLink(text) {
  const site = location.origin + location.pathname;
  return withStrings([text, site], (record, at) => {
    const link = program._beluna_watch_link(record, at);
    return new TextDecoder().decode(program.HEAPU8.subarray(link, program.HEAPU8.indexOf(0, link)));
  });
}

// Watches game `game` of the kept record `name` in place of this run,
// once its watch link is copied to share.
async function watchKept(name, game) {
  const text = keptGames.text(name);
  if (text === null) {
    bar.note('Its record is no longer kept');
    return;
  }
  let copied = 'no';
  try {
    await navigator.clipboard.writeText(watchLink(text));
    copied = 'yes';
  } catch {
    // no clipboard here (an insecure site, or refused): watched all the same
  }
  const address = new URLSearchParams({ watch: '1', kept: name, game: String(game), copied });
  location.assign(`${location.pathname}?${address}`);
}
const bar = new Bar(kept, sound, picture, canvas, tellSettings);

// Sound may start at any key, click or tap; after a touch, browsers allow
// it only as the finger lifts.
if (mode !== 'replay') {
  for (const type of ['keydown', 'pointerdown', 'pointerup']) {
    window.addEventListener(type, () => sound.allow(), true);
  }
}

// The keys the page keeps, looked at before the program's handler (also on
// the window, added as the program starts): the sound keys, and Esc, which
// stops a watched run unless the menu is open. A focused control of the
// page (the bar's, the end panel's) takes its own keys, and Esc gives the
// keys back to the game; F1, the menu's key, and any other key go on to the
// program, which has the menu.
window.addEventListener('keydown', (event) => {
  if (bar.soundKey(event)) {
    event.preventDefault();
    return;
  }
  if (mode === 'watch' && event.key === 'Escape' && running && !menuOpen) {
    event.preventDefault();
    stopWatching();
    return;
  }
  const focused = document.activeElement;
  if (!focused || focused === document.body || focused === canvas) return;
  if (event.key === 'F1' && running) {
    canvas.focus();
    return;
  }
  event.stopImmediatePropagation();
  if (event.key === 'Escape') {
    event.preventDefault();
    canvas.focus();
  }
}, true);

// No long-press menu over the game.
document.addEventListener('contextmenu', (event) => {
  if (!event.target.closest('#bar, .panel')) event.preventDefault();
});

// The screen as one shot: BASE64 of the 64000 indices and of the 256
// registers as 8-bit components, (v << 2) | (v >> 4).
function base64(bytes) {
  let text = '';
  for (let i = 0; i < bytes.length; i += 0x8000) {
    text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
  }
  return btoa(text);
}
function shotOf(pixels, palette) {
  const wide = new Uint8Array(768);
  for (let i = 0; i < 768; ++i) wide[i] = (palette[i] << 2) | (palette[i] >> 4);
  return { pixels: base64(pixels), palette: base64(wide) };
}

window.belunaScreen = function () {
  if (!program) return null;
  const heap = program.HEAPU8;
  const pixels = program._beluna_screen_pixels();
  const palette = program._beluna_screen_palette();
  return { ...shotOf(heap.subarray(pixels, pixels + kWidth * kHeight), heap.subarray(palette, palette + 768)),
           tick: program._beluna_screen_tick() };
};
window.belunaRecord = () => (record ? record.join('\n') + '\n' : null);

// Types a key of a replay script's name, as a key press does; "menu" (the
// touch controls' Menu) opens the player's menu or closes it; while it is
// open the program takes the keys as the menu's.
function typeKey(name) {
  if (!running) return;
  if (name === 'menu') {
    program._beluna_menu_toggle();
    return;
  }
  const stack = program.stackSave();
  const at = program.stackAlloc(name.length + 1);
  for (let i = 0; i < name.length; ++i) program.HEAPU8[at + i] = name.charCodeAt(i);
  program.HEAPU8[at + name.length] = 0;
  program._beluna_type_key(at);
  program.stackRestore(stack);
}

function stopWatching() {
  stopping = true;
  program._beluna_stop();
}
el('stop').addEventListener('click', stopWatching);
el('menu').addEventListener('click', () => {
  if (running) program._beluna_menu_toggle();
  canvas.focus();
});

// The mouse and touch over the open menu, at the picture's 320 x 200: it
// points, a click or a tap chooses, the right button goes back, the wheel
// moves the cursor.
function menuPointer(what, event) {
  if (!menuOpen || !running) return;
  const box = canvas.getBoundingClientRect();
  const x = Math.floor(((event.clientX - box.left) * kWidth) / box.width);
  const y = Math.floor(((event.clientY - box.top) * kHeight) / box.height);
  program._beluna_menu_pointer(what, x, y);
}
canvas.addEventListener('pointermove', (event) => {
  if (event.pointerType === 'mouse') menuPointer(0, event);
});
canvas.addEventListener('click', (event) => menuPointer(1, event));
canvas.addEventListener('contextmenu', (event) => menuPointer(2, event));
canvas.addEventListener('wheel', (event) => {
  if (!menuOpen || event.deltaY === 0) return;
  event.preventDefault();
  menuPointer(event.deltaY < 0 ? 3 : 4, event);
}, { passive: false });

function timeOfDay(seconds) {
  return [seconds / 3600, (seconds / 60) % 60, seconds % 60]
    .map((n) => String(Math.floor(n)).padStart(2, '0')).join(':');
}

let shots = new Map();  // a replay's shots by name, as the result lists them
let log = [];

// The result of a replay or a watched run: plain data, whatever the shots'
// names ("__proto__" is a name like any other).
function showResult(status) {
  el('beluna-result').textContent = JSON.stringify({ exit: status, shots: Object.fromEntries(shots) });
}

// What the program calls (hosts/web/library.js).
const page = {
  started(seconds) {
    record = [`# replay: beluna --headless --script FILE --start ${timeOfDay(seconds)}`];
  },
  key(tick, name) {
    record.push(`${tick} key ${name}`);
    keyEntered = true;
  },
  recordLine(line) {
    record.push(line);
  },
  // A game ended: the session is kept as it stands, until its bound.
  gameEnded(tick) {
    if (!keptName) return;
    const text = `${record.join('\n')}\n${tick + kKeptTailTicks} quit\n`;
    if (keptGames.keep(keptName, text)) return;
    keptName = '';
    tellResults();
    bar.note('Keeping the session stopped');
  },
  best: (table) => keptGames.saveBest(table),
  kept: (name) => keptGames.has(name),
  watch(name, game) {
    watchKept(name, game);
  },
  padCame() {
    const came = padCame;
    padCame = false;
    return came;
  },
  present: (rgba) => picture.present(rgba),
  sound: (samples, at) => sound.play(samples, at),
  hold(held) {
    sound.hold(held);
    frame.classList.toggle('held', held);
    el('held-said').textContent = held && !menuOpen ? 'Paused' : '';
  },
  menu(open) {
    menuOpen = open;
    document.body.classList.toggle('menu-open', open);
  },
  setting: (section, name, value) => bar.apply(section, name, value),
  shot(name, pixels, palette) {
    shots.set(name, shotOf(pixels, palette));
  },
  ended(status) {
    running = false;
    page.menu(false);
    el('stop').hidden = true;
    if (mode !== 'live') showResult(status);
    const how = status === 0 ? '.' : ` with status ${status}.`;
    if (mode === 'watch') {
      showEnd(stopping ? 'Watching stopped.' : 'The recorded run has ended' + how);
    } else {
      showEnd('BELUNA has ended' + how);
    }
  },
};

function showEnd(text) {
  el('ended-text').textContent = text;
  el('ended-log').textContent = log.join('\n');
  el('ended').hidden = false;
  el(mode === 'watch' ? 'watch-again' : 'again').focus();
}

// A replay runs as `beluna --headless` does, its script the address's text
// in a file of the program's own file system; a watched one the same way
// with the page's own word before. An argument ends at a NUL byte, so one
// in a value is passed as the text \0, which the option refuses as the
// native program refuses any value with more than its own characters.
function programArguments() {
  if (mode === 'live') return [];
  const game = Number(query.get('game'));
  const args = mode !== 'watch' ? [] : Number.isInteger(game) && game > 0 ? [`--watch=${game}`] : ['--watch'];
  args.push('--headless', '--script', kScriptFile);
  const options = mode === 'watch' ? ['start'] : ['start', 'max-ticks'];
  for (const name of options) {
    if (query.has(name)) args.push(`--${name}=${query.get(name).replaceAll('\0', '\\0')}`);
  }
  // A kept record starts where its first line says.
  const start = /--start[ =](\d\d:\d\d:\d\d)/.exec(scriptText.split('\n', 1)[0]);
  if (query.has('kept') && start) args.push(`--start=${start[1]}`);
  return args;
}

// The SHA-256 of each file of this build, as the site's worker lists them,
// for a page the worker does not serve: one it serves comes from a cache
// it checked whole. Null where there is nothing to check with (no worker
// listed, or no digest outside a secure context).
const buildHashes = (async () => {
  if (navigator.serviceWorker?.controller || !globalThis.crypto?.subtle) return null;
  try {
    const response = await fetch('sw.js', { cache: 'no-cache', credentials: 'same-origin' });
    if (!response.ok) return null;
    const listed = (await response.text()).matchAll(/\['([^'\\]+)', '([0-9a-f]{64})'\]/g);
    return new Map([...listed].map(([, name, hash]) => [name, hash]));
  } catch {
    return null;
  }
})();

async function checkHash(name, bytes) {
  const hashes = await buildHashes;
  if (!hashes) return;
  const digest = await crypto.subtle.digest('SHA-256', bytes);
  const hex = Array.from(new Uint8Array(digest), (b) => b.toString(16).padStart(2, '0')).join('');
  if (hashes.get(name) !== hex) {
    throw new Error('not the file of this build (the site is being updated, or the file is ' +
                    "another build's): try again in a moment");
  }
}

// A file of the program, made ready by `take` (which refuses one of another
// kind) and checked; a failure names the file.
async function programFile(name, take) {
  try {
    const response = await fetch(name, { credentials: 'same-origin' });
    if (!response.ok) throw new Error(`HTTP ${response.status}`);
    const bytes = await response.arrayBuffer();
    const ready = await take(bytes);
    await checkHash(name, bytes);
    return ready;
  } catch (error) {
    throw new Error(`${name}: ${error.message}`);
  }
}

// The program's files, fetched once: every run of this page uses the same
// ones, even once the site has been updated under it. beluna.js came with
// the page; it is asked for again to be checked (from the browser's cache)
// when there are hashes to check it with, and to tell why when it gave no
// program.
function loadedProgram() {
  if (typeof createBeluna === 'function') return createBeluna;
  throw new Error("not the page's program (a file of another kind, or cut short)");
}
const programFiles = Promise.all([
  buildHashes.then((hashes) => (hashes || typeof createBeluna !== 'function'
    ? programFile('beluna.js', loadedProgram) : createBeluna)),
  programFile('beluna.wasm', (bytes) => WebAssembly.compile(bytes)),
  programFile('beluna.data', (bytes) => bytes),
]);

// The data package as the program asks for it, which names its size: a
// package of another size is of another build, or cut short. The program's
// file system owns what it is given: a copy for each run.
function dataPackage(data, size) {
  if (data.byteLength !== size) {
    throw new Error(`beluna.data: ${data.byteLength} bytes, not the ${size} bytes of the page's program`);
  }
  return data.slice(0);
}

function cannotLoad(error) {
  log.push(error.message);
  if (mode !== 'live') showResult(1);
  showEnd('BELUNA could not be loaded.');
}

async function start() {
  el('ended').hidden = true;
  el('stop').hidden = mode !== 'watch';
  log = [];
  shots = new Map();
  record = null;
  stopping = false;
  keyEntered = false;
  // A watched record is not the player's session: nothing of it is kept.
  keptName = mode === 'live' && settings.keep ? keptGames.newName(new Date()) : '';
  let create, wasm, data;
  try {
    [create, wasm, data] = await programFiles;
  } catch (error) {
    cannotLoad(error);
    return;
  }
  const module = {
    page: page,
    thisProgram: 'beluna',
    arguments: programArguments(),
    instantiateWasm(imports, receive) {
      // A beluna.wasm of another build than beluna.js asks for other
      // imports.
      WebAssembly.instantiate(wasm, imports).then((instance) => receive(instance, wasm), (error) => {
        cannotLoad(new Error(`beluna.wasm: not the program beluna.js was built for (${error.message})`));
      });
      return {};
    },
    getPreloadedPackage: (name, size) => dataPackage(data, size),
    preRun: [() => { if (mode !== 'live') module.FS.writeFile(kScriptFile, scriptText); }],
    print: (line) => console.log(line),
    printErr: (line) => { log.push(line); console.warn(line); },
    onRuntimeInitialized() {
      program = module;
      running = true;
      tellSettings();
      tellResults();
    },
    onAbort(what) {
      running = false;
      log.push(String(what));
      if (mode !== 'live') showResult(1);
      showEnd('BELUNA stopped on an error in the page.');
    },
  };
  try {
    create(module);
  } catch (error) {
    cannotLoad(error);
    return;
  }
  // Ready for keys, with no focus ring until the keyboard moves the focus.
  canvas.focus({ focusVisible: false });
}
el('again').addEventListener('click', () => {
  if (mode === 'watch') location.assign(location.pathname); else start();
});
el('watch-again').addEventListener('click', start);

if (mode === 'live') {
  new TouchControls([el('touch-left'), el('touch-right')], el('dpad'), canvas, typeKey);
} else if (mode === 'watch') {
  el('again').textContent = 'Play';
  el('watch-again').hidden = false;
  el('help').hidden = true;
  el('touch-help').hidden = true;
  el('watching').hidden = false;
  // Watched from the kept list: whether its link was copied to share it.
  const copied = new Map([['yes', 'Its watch link is copied to share\n'], ['no', 'Its link could not be copied\n']]);
  bar.note(`${copied.get(query.get('copied')) ?? ''}Watching a record: Esc stops\nHold Tab to run it faster`,
           kWatchNoteMs);
}

// A new build the site's worker has taken while this page runs on the old
// one: a live page with no game in progress (the program has ended, or no
// key has entered it yet) loads it at once; otherwise the page says so, with
// a button that loads it. A replay runs on.
function newBuildReady() {
  if (mode === 'replay') return;
  if (mode === 'live' && (!running || !keyEntered)) {
    location.reload();
    return;
  }
  el('update').hidden = false;
}
el('reload').addEventListener('click', () => location.reload());

// The site kept for offline visits, where the browser allows service
// workers (over https, and on this machine). The worker takes a new build
// as soon as it has kept it whole, and then controls this page.
if ('serviceWorker' in navigator) {
  // The first worker taking a page it did not serve brings no new build.
  let controlled = navigator.serviceWorker.controller !== null;
  navigator.serviceWorker.addEventListener('controllerchange', () => {
    if (controlled) newBuildReady();
    controlled = true;
  });
  window.addEventListener('load', () => {
    navigator.serviceWorker.register('sw.js').catch((error) => console.warn(`no offline copy: ${error}`));
  });
}

start();
