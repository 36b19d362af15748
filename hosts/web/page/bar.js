// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The bar below the picture: fullscreen, the sound switch and its volume,
// the pixels' shape, and the short note over the picture that says what a
// sound key changed. A control used with a pointer gives the keys back to
// the game at once; one used from the keyboard keeps them until Esc
// (page.js).
import { saveSettings } from './settings.js';

const kVolumeStep = 10;
const kNoteMs = 1500;
const el = (id) => document.getElementById(id);

export class Bar {
  constructor(settings, sound, picture, canvas) {
    this.settings = settings;
    this.sound = sound;
    this.noteTimer = 0;
    let pointerLast = false;  // the last input was a pointer's, not a key's
    window.addEventListener('pointerdown', () => { pointerLast = true; }, true);
    window.addEventListener('keydown', () => { pointerLast = false; }, true);
    for (const control of document.querySelectorAll('#bar button, #bar input, #bar select')) {
      for (const type of ['click', 'change']) {
        control.addEventListener(type, () => { if (pointerLast) canvas.focus(); });
      }
    }

    el('mute').addEventListener('click', () => this.changeSound(0, true));
    el('volume').addEventListener('input', () => {
      settings.volume = Number(el('volume').value);
      settings.mute = false;
      this.applySound();
    });
    el('aspect').value = settings.aspect;
    el('aspect').addEventListener('change', () => {
      settings.aspect = el('aspect').value;
      saveSettings(settings);
      picture.setAspect(settings.aspect);
    });
    picture.setAspect(settings.aspect);

    // Fullscreen holds the whole page, so that touch controls stay at hand;
    // where the browser allows it, it also turns the screen to landscape.
    el('fullscreen').hidden = !document.fullscreenEnabled;
    el('fullscreen').addEventListener('click', () => {
      if (document.fullscreenElement) {
        document.exitFullscreen();
        return;
      }
      document.documentElement.requestFullscreen({ navigationUI: 'hide' }).then(
        () => screen.orientation?.lock?.('landscape').catch(() => {}),
        () => this.note('Fullscreen refused'));
    });
    document.addEventListener('fullscreenchange', () => {
      el('fullscreen').textContent = document.fullscreenElement ? 'Leave fullscreen' : 'Fullscreen';
    });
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

  // Saves the sound's settings and shows them: the switch says "Sound on"
  // or "off" to the eye, and is a switch named Sound, on or off, to a
  // screen reader.
  applySound() {
    const settings = this.settings;
    saveSettings(settings);
    this.sound.setLevel(settings.mute ? 0 : settings.volume / 100);
    el('mute-state').textContent = settings.mute ? 'off' : 'on';
    el('mute').setAttribute('aria-checked', String(!settings.mute));
    el('volume').value = String(settings.volume);
  }

  note(text) {
    const note = el('note');
    note.textContent = text;
    note.hidden = false;
    clearTimeout(this.noteTimer);
    this.noteTimer = setTimeout(() => { note.hidden = true; }, kNoteMs);
  }
}
