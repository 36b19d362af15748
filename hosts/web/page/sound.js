// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The sound: each tick's samples from the program (16-bit mono at 48000
// Hz), queued on the audio clock right after the last ones. Browsers start
// sound only after a key, a click or a tap on the page; a gamepad press is
// none of them, so while the sound waits for one, the page says so in a
// note, which that click or tap dismisses. Where a browser lets the sound
// start without one, it starts at the first cue.
const kSampleRate = 48000;
// Sound queued ahead of the first after a quiet spell, so that the next
// tick's samples always arrive in time.
const kCushionSeconds = 0.08;

export class Sound {
  constructor(waitingNote) {
    this.note = waitingNote;
    this.context = null;
    this.gain = null;
    this.next = 0;
    this.held = false;
    this.level = 1;
    this.allowed = false;  // a key, a click or a tap has come
  }

  // A key, a click or a tap: the browser lets the sound start now.
  allow() {
    this.allowed = true;
    this.note.hidden = true;
    if (this.open() && !this.held && this.context.state === 'suspended') this.context.resume();
  }

  // The audio context, made at the first cue or the first allow(); false
  // where the browser has none.
  open() {
    if (this.context) return true;
    try {
      this.context = new AudioContext({ sampleRate: kSampleRate });
    } catch (e) {
      return false;
    }
    this.gain = this.context.createGain();
    this.gain.connect(this.context.destination);
    this.gain.gain.value = this.level;
    return true;
  }

  // 0 (silent) to 1.
  setLevel(level) {
    this.level = level;
    if (this.gain) this.gain.gain.value = level;
  }

  hold(held) {
    this.held = held;
    if (!this.context) return;
    if (held) this.context.suspend(); else this.context.resume();
  }

  play(samples) {
    if (!this.open()) return;
    const ctx = this.context;
    if (ctx.state !== 'running') {
      if (!this.allowed && this.level > 0) this.note.hidden = false;
      return;
    }
    const buffer = ctx.createBuffer(1, samples.length, kSampleRate);
    const channel = buffer.getChannelData(0);
    for (let i = 0; i < samples.length; ++i) channel[i] = samples[i] / 32768;
    const node = ctx.createBufferSource();
    node.buffer = buffer;
    node.connect(this.gain);
    if (this.next < ctx.currentTime) this.next = ctx.currentTime + kCushionSeconds;
    node.start(this.next);
    this.next += samples.length / kSampleRate;
  }
}
