// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The page around the program (beluna.js, beluna.wasm, beluna.data): the
// canvas and its scaling, the sound through Web Audio, the settings kept in
// local storage, the end of the program, and a replay's result.
//
//   index.html                                   live play
//   index.html?script=TEXT&start=HH:MM:SS        a replay on the virtual clock,
//     (&max-ticks=N)                             its result in #beluna-result
// window.belunaScreen() answers the screen as it stands, in the form of one
// of a replay's shots; window.belunaTimes holds when the first frame showed
// (milliseconds since the page began to load) and what presenting costs.
'use strict';

(function () {
  const kWidth = 320;
  const kHeight = 200;
  const kSampleRate = 48000;
  // Sound queued ahead of the first after a quiet spell, so that the next
  // tick's samples always arrive in time.
  const kCushionSeconds = 0.08;
  const kVolumeStep = 10;
  const kNoteMs = 1500;
  const kSettingsKey = 'beluna.settings';

  const query = new URLSearchParams(location.search);
  const replay = query.has('script');
  const el = (id) => document.getElementById(id);
  const frame = el('frame');
  const canvas = el('screen');
  const context = canvas.getContext('2d', { alpha: false });
  const source = document.createElement('canvas');
  source.width = kWidth;
  source.height = kHeight;
  const sourceContext = source.getContext('2d', { alpha: false });
  const image = sourceContext.createImageData(kWidth, kHeight);

  window.belunaTimes = { firstFrame: null, presents: 0, presentMs: 0 };

  // Settings: mute, volume (per cent) and the pixels' shape.
  const settings = { mute: false, volume: 100, aspect: '4:3' };
  try {
    const saved = JSON.parse(localStorage.getItem(kSettingsKey) || '{}');
    if (typeof saved.mute === 'boolean') settings.mute = saved.mute;
    if (Number.isInteger(saved.volume) && saved.volume >= 0 && saved.volume <= 100) {
      settings.volume = saved.volume;
    }
    if (saved.aspect === '4:3' || saved.aspect === 'square') settings.aspect = saved.aspect;
  } catch (e) {
    // Damaged or unreadable settings keep their defaults.
  }
  function saveSettings() {
    try {
      localStorage.setItem(kSettingsKey, JSON.stringify(settings));
    } catch (e) {
      // Storage refused (private mode): the settings hold for this visit.
    }
  }

  // The picture: the screen drawn with nearest pixels at the whole multiple
  // at or above the size it shows at, then scaled down smoothly by the
  // browser, so that pixels stay sharp and even at any size.
  function layout() {
    const shapeHeight = settings.aspect === '4:3' ? 240 : kHeight;
    const scale = Math.min(frame.clientWidth / kWidth, frame.clientHeight / shapeHeight);
    const cssWidth = Math.max(1, Math.floor(kWidth * scale));
    const cssHeight = Math.max(1, Math.floor(shapeHeight * scale));
    canvas.style.width = cssWidth + 'px';
    canvas.style.height = cssHeight + 'px';
    const ratio = window.devicePixelRatio || 1;
    canvas.width = kWidth * Math.max(1, Math.ceil((cssWidth * ratio) / kWidth));
    canvas.height = kHeight * Math.max(1, Math.ceil((cssHeight * ratio) / kHeight));
    draw();
  }
  function draw() {
    context.imageSmoothingEnabled = false;
    context.drawImage(source, 0, 0, canvas.width, canvas.height);
  }
  window.addEventListener('resize', layout);
  document.addEventListener('fullscreenchange', layout);

  // Sound: each tick's samples are queued right after the last ones on the
  // audio clock. Browsers start sound only after a key or a click.
  const audio = { context: null, gain: null, next: 0, held: false };
  function startAudio() {
    if (replay) return;
    if (!audio.context) {
      try {
        audio.context = new AudioContext({ sampleRate: kSampleRate });
      } catch (e) {
        return;
      }
      audio.gain = audio.context.createGain();
      audio.gain.connect(audio.context.destination);
      applyVolume();
    }
    if (!audio.held && audio.context.state === 'suspended') audio.context.resume();
  }
  function applyVolume() {
    if (audio.gain) audio.gain.gain.value = settings.mute ? 0 : settings.volume / 100;
    el('mute').textContent = settings.mute ? 'Sound off' : 'Sound on';
    el('mute').setAttribute('aria-pressed', String(settings.mute));
    el('volume').value = String(settings.volume);
  }
  function playSamples(samples) {
    const ctx = audio.context;
    if (!ctx || ctx.state !== 'running') return;
    const buffer = ctx.createBuffer(1, samples.length, kSampleRate);
    const channel = buffer.getChannelData(0);
    for (let i = 0; i < samples.length; ++i) channel[i] = samples[i] / 32768;
    const node = ctx.createBufferSource();
    node.buffer = buffer;
    node.connect(audio.gain);
    if (audio.next < ctx.currentTime) audio.next = ctx.currentTime + kCushionSeconds;
    node.start(audio.next);
    audio.next += samples.length / kSampleRate;
  }
  window.addEventListener('keydown', startAudio, true);
  window.addEventListener('pointerdown', startAudio, true);

  let noteTimer = 0;
  function showNote(text) {
    const note = el('note');
    note.textContent = text;
    note.hidden = false;
    clearTimeout(noteTimer);
    noteTimer = setTimeout(() => { note.hidden = true; }, kNoteMs);
  }
  function changeSound(step, toggleMute) {
    if (toggleMute) {
      settings.mute = !settings.mute;
    } else {
      settings.volume = Math.min(100, Math.max(0, settings.volume + step));
      settings.mute = false;
    }
    saveSettings();
    applyVolume();
    showNote(settings.mute ? 'Sound off' : 'Volume ' + settings.volume + '%');
  }

  // The page's own keys, as the window's: F7 sound off and on, F8 and F9
  // quieter and louder. The game's keys are the program's.
  window.addEventListener('keydown', (event) => {
    if (event.ctrlKey || event.altKey || event.metaKey) return;
    const step = { F7: 0, F8: -kVolumeStep, F9: kVolumeStep }[event.key];
    if (step === undefined) return;
    event.preventDefault();
    changeSound(step, event.key === 'F7');
  });
  el('mute').addEventListener('click', () => changeSound(0, true));
  el('volume').addEventListener('input', () => {
    settings.volume = Number(el('volume').value);
    settings.mute = false;
    saveSettings();
    applyVolume();
  });
  el('aspect').value = settings.aspect;
  el('aspect').addEventListener('change', () => {
    settings.aspect = el('aspect').value;
    saveSettings();
    layout();
  });
  el('fullscreen').addEventListener('click', () => {
    if (document.fullscreenElement) {
      document.exitFullscreen();
    } else if (frame.requestFullscreen) {
      frame.requestFullscreen().catch(() => showNote('Fullscreen refused'));
    }
  });
  // The controls hand the keys back to the game once used.
  for (const control of document.querySelectorAll('#bar button, #bar input, #bar select')) {
    control.addEventListener('change', () => canvas.focus());
    control.addEventListener('click', () => canvas.focus());
  }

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

  let program = null;  // the running program's module
  let screenAt = null; // where its screen lies in its memory
  window.belunaScreen = function () {
    if (!program || !screenAt) return null;
    const heap = program.HEAPU8;
    return shotOf(heap.subarray(screenAt.pixels, screenAt.pixels + kWidth * kHeight),
                  heap.subarray(screenAt.palette, screenAt.palette + 768));
  };

  const shots = {};
  let log = [];
  // What the program calls (hosts/web/library.js).
  const page = {
    present(rgba) {
      const times = window.belunaTimes;
      const start = performance.now();
      image.data.set(rgba);
      sourceContext.putImageData(image, 0, 0);
      draw();
      const end = performance.now();
      times.presents += 1;
      times.presentMs += end - start;
      if (times.firstFrame === null) times.firstFrame = end;
    },
    sound: playSamples,
    hold(held) {
      audio.held = held;
      frame.classList.toggle('held', held);
      el('paused').hidden = !held;
      if (audio.context) {
        if (held) audio.context.suspend(); else audio.context.resume();
      }
    },
    shot(name, pixels, palette) {
      shots[name] = shotOf(pixels, palette);
    },
    ended(status) {
      if (replay) {
        el('beluna-result').textContent = JSON.stringify({ exit: status, shots: shots });
      }
      showEnd(status === 0 ? 'BELUNA has ended.' : 'BELUNA has ended with status ' + status + '.');
    },
  };

  function showEnd(text) {
    el('ended-text').textContent = text;
    el('ended-log').textContent = log.join('\n');
    el('ended').hidden = false;
    el('again').focus();
  }

  // A replay runs as `beluna --headless` does, its script the query's text
  // in a file of the program's own file system.
  const kScriptFile = '/replay.txt';
  function arguments_() {
    if (!replay) return [];
    const args = ['--headless', '--script', kScriptFile];
    for (const name of ['start', 'max-ticks']) {
      if (query.has(name)) args.push(`--${name}=${query.get(name)}`);
    }
    return args;
  }

  function start() {
    el('ended').hidden = true;
    log = [];
    const module = {
      page: page,
      thisProgram: 'beluna',
      arguments: arguments_(),
      preRun: [() => { if (replay) module.FS.writeFile(kScriptFile, query.get('script')); }],
      print: (line) => console.log(line),
      printErr: (line) => { log.push(line); console.warn(line); },
      onRuntimeInitialized() {
        program = module;
        screenAt = { pixels: module._beluna_screen_pixels(),
                     palette: module._beluna_screen_palette() };
      },
      onAbort(what) {
        log.push(String(what));
        if (replay) el('beluna-result').textContent = JSON.stringify({ exit: 1, shots: shots });
        showEnd('BELUNA stopped on an error in the page.');
      },
    };
    createBeluna(module);
    canvas.focus();
  }
  el('again').addEventListener('click', start);

  applyVolume();
  layout();
  start();
})();
