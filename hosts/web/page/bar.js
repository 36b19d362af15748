// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The bar below the picture and what the player's menu changes. The bar
// keeps the Menu button (the touch controls have one too); the sound, the
// picture's shape, fullscreen and the game speed are the menu's, drawn by
// the program, which hands each change here to take effect and be kept.
// The bar folds away in fullscreen and in the installed app, and shows
// again while the mouse moves or a key reaches it. A control used with a
// pointer gives the keys back to the game at once; one used from the
// keyboard keeps them until Esc (page.js). The short note over the picture
// says what a sound key changed.
import { kGameSpeeds, saveSettings } from './settings.js';

const kVolumeStep = 10;
const kNoteMs = 1500;
// How long the folded bar shows after the mouse last moved.
const kBarShownMs = 2500;
// How long the Menu buttons draw the eye at the first start.
const kFirstStartMs = 8000;
const el = (id) => document.getElementById(id);

export class Bar {
  // `tell()` gives the program the settings as they are now.
  constructor({ settings, fresh }, sound, picture, canvas, tell) {
    this.settings = settings;
    this.sound = sound;
    this.picture = picture;
    this.tell = tell;
    this.noteTimer = 0;
    let pointerLast = false;  // the last input was a pointer's, not a key's
    window.addEventListener('pointerdown', () => { pointerLast = true; }, true);
    window.addEventListener('keydown', () => { pointerLast = false; }, true);
    for (const control of document.querySelectorAll('#bar button')) {
      control.addEventListener('click', () => { if (pointerLast) canvas.focus(); });
    }

    // Folded away, the bar shows while the mouse moves.
    let shownTimer = 0;
    window.addEventListener('pointermove', (event) => {
      if (event.pointerType !== 'mouse') return;
      document.body.classList.add('bar-shown');
      clearTimeout(shownTimer);
      shownTimer = setTimeout(() => document.body.classList.remove('bar-shown'), kBarShownMs);
    });

    // At the first start the Menu buttons draw the eye for a while.
    if (fresh) {
      document.body.classList.add('first-start');
      setTimeout(() => document.body.classList.remove('first-start'), kFirstStartMs);
    }

    document.addEventListener('fullscreenchange', () => this.tell());
    picture.setAspect(settings.aspect);
    this.applySound();
  }

  // Whether the page shows fullscreen now.
  static fullscreen() {
    return Boolean(document.fullscreenElement);
  }

  // Fullscreen holds the whole page, so that touch controls stay at hand;
  // where the browser allows it, it also turns the screen to landscape.
  setFullscreen(on) {
    if (on === Bar.fullscreen()) return;
    if (!on) {
      document.exitFullscreen().catch(() => {});
      return;
    }
    const refused = () => {
      this.note('Fullscreen refused');
      this.tell();
    };
    if (!document.fullscreenEnabled) {
      refused();
      return;
    }
    document.documentElement.requestFullscreen({ navigationUI: 'hide' }).then(
      () => screen.orientation?.lock?.('landscape').catch(() => {}), refused);
  }

  // A change the player's menu made, in the words of the settings file.
  apply(section, name, value) {
    const settings = this.settings;
    const entry = `${section}.${name}`;
    if (entry === 'sound.mute') settings.mute = value === 'yes';
    if (entry === 'sound.volume') settings.volume = Math.min(100, Math.max(0, Number(value) || 0));
    if (entry === 'window.aspect' && (value === '4:3' || value === 'square')) {
      settings.aspect = value;
      this.picture.setAspect(value);
    }
    if (entry === 'game.speed' && kGameSpeeds.includes(Number(value))) settings.speed = Number(value);
    if (entry === 'game.keep_records') settings.keep = value === 'yes';
    if (entry === 'window.fullscreen') this.setFullscreen(value === 'yes');
    this.applySound();
  }

  // The page's own keys, as the window's: F7 sound off and on, F8 and F9
  // quieter and louder. True when `event` is one of them, now acted on.
  soundKey(event) {
    if (event.ctrlKey || event.altKey || event.metaKey) return false;
    const step = { F7: 0, F8: -kVolumeStep, F9: kVolumeStep }[event.key];
    if (step === undefined) return false;
    this.changeSound(step, event.key === 'F7');
    return true;
  }

  changeSound(step, toggleMute) {
    const settings = this.settings;
    if (toggleMute) {
      settings.mute = !settings.mute;
    } else {
      settings.volume = Math.min(100, Math.max(0, settings.volume + step));
      settings.mute = false;
    }
    this.applySound();
    this.note(settings.mute ? 'Sound off' : 'Volume ' + settings.volume + '%');
  }

  // Keeps the settings, sets the sound's level and tells the program.
  applySound() {
    const settings = this.settings;
    saveSettings(settings);
    this.sound.setLevel(settings.mute ? 0 : settings.volume / 100);
    this.tell();
  }

  note(text, ms = kNoteMs) {
    const note = el('note');
    note.textContent = text;
    note.hidden = false;
    clearTimeout(this.noteTimer);
    this.noteTimer = setTimeout(() => { note.hidden = true; }, ms);
  }
}
