// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The sound: each tick's samples from the program (16-bit mono at 48000
// Hz), queued on the audio clock where the run's stream has them, so that
// the silence the program leaves out between cues lasts as long as it
// would have sounded. A stretch of sound is anchored on the audio clock as
// it begins; it is anchored again when its samples come too late for their
// place, or after a silence when its place lies far ahead (the audio clock
// and the game's ticks never run at exactly the same rate). Browsers start
// sound only after a key, a click or a tap on the page; a gamepad press is
// none of them, so while the sound waits for one, the page says so in a
// note, which that click or tap dismisses. Where a browser lets the sound
// start without one, it starts at the first cue.
const kSampleRate = 48000;
// Sound queued ahead of the first after a quiet spell, so that the next
// tick's samples always arrive in time.
const kCushionSeconds = 0.08;
// How far ahead of the audio clock a buffer after a silence may lie before
// its stretch is anchored again: far more than an audio device takes to
// start, so only a drift of the two clocks over a long run does it.
const kMostAheadSeconds = 1;
// The buffers' schedule kept for the tests and the benchmark: the first
// ones of the page's run.
const kScheduleKept = 4096;

export class Sound {
  constructor(waitingNote) {
    this.note = waitingNote;
    this.context = null;
    this.gain = null;
    this.origin = null;  // the audio clock's time of the stream's sample 0
    this.end = 0;        // the stream's sample after the last one queued
    // For each buffer queued: its first sample's place in the stream, its
    // start on the audio clock, and its samples' count.
    this.schedule = [];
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

  // `samples` is sample `at` onwards of the run's stream.
  play(samples, at) {
    if (!this.open()) return;
    const ctx = this.context;
    if (ctx.state !== 'running') {
      if (!this.allowed && this.level > 0) this.note.hidden = false;
      return;
    }
    let when = this.origin + at / kSampleRate;
    const late = this.origin === null || when < ctx.currentTime;
    const farAhead = at !== this.end && when > ctx.currentTime + kMostAheadSeconds;
    if (late || farAhead) {
      this.origin = ctx.currentTime + kCushionSeconds - at / kSampleRate;
      when = ctx.currentTime + kCushionSeconds;
    }
    this.end = at + samples.length;
    const buffer = ctx.createBuffer(1, samples.length, kSampleRate);
    const channel = buffer.getChannelData(0);
    for (let i = 0; i < samples.length; ++i) channel[i] = samples[i] / 32768;
    const node = ctx.createBufferSource();
    node.buffer = buffer;
    node.connect(this.gain);
    node.start(when);
    if (this.schedule.length < kScheduleKept) this.schedule.push({ at, when, count: samples.length });
  }
}
